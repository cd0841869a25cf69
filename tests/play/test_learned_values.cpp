// The strong level's learned values: a values file is read whole or refused
// with the file named and the fault said, what is written reads back the
// same, a class does not depend on the order of the lines, and the board's
// sums of the values stay those of its free points as stones come and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/UGameArray.h"
#include "platform/TextFile.h"
#include "play/Evaluation.h"
#include "play/LearnedValues.h"
#include "solver/ThreatBoard.h"

namespace {
using namespace fiverow;

LearnedValues Drawn(uint32_t seed) {
    std::mt19937 draw(seed);
    LearnedValues v;
    v.Tempo = static_cast<int32_t>(draw() % 201) - 100;
    for (int k = 0; k < ValueClasses; ++k) {
        v.AsMover[k] = static_cast<int16_t>(static_cast<int32_t>(draw() % 2001) - 1000);
        v.AsOther[k] = static_cast<int16_t>(static_cast<int32_t>(draw() % 2001) - 1000);
        v.OrderMine[k] = static_cast<int16_t>(draw() % 500);
        v.OrderTheirs[k] = static_cast<int16_t>(draw() % 500);
    }
    v.Expand();
    return v;
}

// The text with its checksum line made again for the body as changed: the
// FNV-1a hash of its bytes but the carriage returns.
std::string Resummed(const std::string& body) {
    uint32_t hash = 2166136261u;
    for (const char c : body) {
        if (c == '\r') continue;
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", hash);
    return body + "checksum " + sum + "\n";
}

TEST(LearnedValues, WhatIsWrittenReadsBackTheSame) {
    const LearnedValues v = Drawn(7);
    const std::string text = WriteLearnedValues(v);
    const Result<LearnedValues> read = ReadLearnedValues(text, "v.txt");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->Tempo, v.Tempo);
    EXPECT_EQ(read->AsMover, v.AsMover);
    EXPECT_EQ(read->AsOther, v.AsOther);
    EXPECT_EQ(read->Table, v.Table);
    EXPECT_EQ(read->MineByCode, v.MineByCode);
    EXPECT_EQ(read->TheirsByCode, v.TheirsByCode);
    // A checkout's carriage returns change nothing.
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Result<LearnedValues> again = ReadLearnedValues(crlf, "v.txt");
    ASSERT_TRUE(again) << again.Error();
    EXPECT_EQ(again->Table, v.Table);
}

TEST(LearnedValues, AClassIsTheSameWhateverTheOrderOfTheLines) {
    for (int code = 0; code < LineCodes; ++code) {
        const int a = code & 7, b = (code >> 3) & 7, c = (code >> 6) & 7, d = (code >> 9) & 7;
        const int turned = b | c << 3 | d << 6 | a << 9, swapped = b | a << 3 | c << 6 | d << 9;
        ASSERT_EQ(ValueClassOf(code), ValueClassOf(turned)) << code;
        ASSERT_EQ(ValueClassOf(code), ValueClassOf(swapped)) << code;
        const std::array<Pattern, 4> p = PatternsOfClass(ValueClassOf(code));
        std::array<int, 4> sorted = {a, b, c, d};
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 4; ++i) ASSERT_EQ(static_cast<int>(p[i]), sorted[i]) << code;
    }
}

TEST(LearnedValues, AFileThatIsNotWholeIsRefusedWithItsNameAndFault) {
    const std::string good = WriteLearnedValues(Drawn(3));
    const std::string body = good.substr(0, good.rfind("checksum "));
    // The body with its line that begins with start made line (none: left out).
    const auto replaced = [&](const std::string& start, const std::string& line) {
        const size_t at = body.find("\n" + start);
        return Resummed(body.substr(0, at + 1) + line + body.substr(body.find('\n', at + 1) + 1));
    };
    std::string flipped = good;
    flipped[flipped.find("\n0001 ") + 6] ^= 1; // a digit of a value changed
    struct Case {
        const char* Name;
        std::string Text;
        const char* Said;
    } cases[] = {
        {"empty", "", "cut short"},
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"a value changed", flipped, "checksum does not match"},
        {"no checksum digits", body + "checksum zz\n", "eight hexadecimal digits"},
        {"another first line", Resummed("fiverow values 2\n" + body.substr(body.find('\n') + 1)),
         "does not begin"},
        {"a class missing", replaced("0011 ", ""), "the class 0011 has no values"},
        {"a class twice", Resummed(body + "0000 1 1 1 1\n"), "comes twice"},
        {"a value too large", replaced("0011 ", "0011 40000 1 1 1\n"), "-32768 to 32767"},
        {"an order too large", replaced("0011 ", "0011 1 1 1 -40000\n"), "-32768 to 32767"},
        {"not a class", replaced("0011 ", "0080 1 1 1 1\n"), "four patterns"},
        {"no orders", replaced("0011 ", "0011 1 1\n"), "not a rule, a tempo or a class"},
        {"no tempo", replaced("tempo ", ""), "no tempo"},
        {"an unknown rule", replaced("rule ", "rule gomoku\n"), "no rule is named"},
    };
    for (const Case& c : cases) {
        const Result<LearnedValues> read = ReadLearnedValues(c.Text, "values.txt");
        ASSERT_FALSE(read) << c.Name;
        EXPECT_EQ(read.Error().rfind("values.txt: ", 0), 0u) << c.Name << ": " << read.Error();
        EXPECT_NE(read.Error().find(c.Said), std::string::npos) << c.Name << ": " << read.Error();
    }
}

// The sums over side's free points from their patterns, as the board sees them.
ThreatBoard::ValueSums FromScratch(const ThreatBoard& board, const LearnedValues& v, Side side) {
    ThreatBoard::ValueSums sums;
    for (const ThreatBoard::Cell c : board.BoardCells()) {
        if (!board.IsEmpty(c)) continue;
        const int code = LinesCode(board.LineAt(c, 0, side), board.LineAt(c, 1, side),
                                   board.LineAt(c, 2, side), board.LineAt(c, 3, side));
        sums.AsMover += v.Table[code].AsMover;
        sums.AsOther += v.Table[code].AsOther;
    }
    return sums;
}

TEST(LearnedValues, TheBoardsSumsAreThoseOfItsFreePointsAsStonesComeAndGo) {
    const LearnedValues v = Drawn(11);
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju}) {
        std::mt19937 draw(static_cast<uint32_t>(rule) + 5);
        TBoardCells cells = EmptyCells(15);
        cells.At(8, 8) = 'x';
        cells.At(9, 8) = 'o';
        const auto board = std::make_unique<ThreatBoard>(cells, rule, Side::X, nullptr, &v.Table);
        std::vector<ThreatBoard::Cell> played;
        for (int step = 0; step < 120; ++step) {
            // Mostly plays, sometimes takes back, never past the first stones.
            if (!played.empty() && draw() % 4 == 0) {
                board->Undo();
                played.pop_back();
            } else {
                std::vector<ThreatBoard::Cell> free;
                for (const ThreatBoard::Cell c : board->BoardCells())
                    if (board->IsEmpty(c)) free.push_back(c);
                const ThreatBoard::Cell c = free[draw() % free.size()];
                board->Play(c);
                played.push_back(c);
            }
            for (const Side side : {Side::X, Side::O})
                ASSERT_EQ(board->TotalValue(side), FromScratch(*board, v, side))
                    << RuleName(rule) << ", step " << step << ", " << Symbol(side);
        }
        // The value is the side to move's sums, the other's and the tempo.
        const Side m = board->ToMove();
        const int32_t expected = std::clamp(
            (FromScratch(*board, v, m).AsMover + FromScratch(*board, v, ~m).AsOther + v.Tempo) /
                ValueScale,
            -WinBound + 1, WinBound - 1);
        EXPECT_EQ(Evaluate(*board, Weights{}, &v), expected) << RuleName(rule);
    }
}

TEST(LearnedValues, TheBuiltInValuesAreTheRepositorysFilesOneARule) {
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju}) {
        const std::string name =
            std::string(FIVEROW_SOURCE_DIR) + "/src/play/values/" + RuleName(rule) + ".txt";
        const Result<std::string> text = platform::ReadWholeFile(name);
        if (!text) {
            EXPECT_EQ(BuiltInValues(rule), nullptr) << RuleName(rule) << ": built in with no file";
            continue;
        }
        // A file that does not read would stop the program at its first use.
        const Result<LearnedValues> read = ReadLearnedValues(*text, name);
        ASSERT_TRUE(read) << read.Error();
        const LearnedValues* built = BuiltInValues(rule);
        EXPECT_EQ(read->Played, rule) << name << " is another rule's";
        ASSERT_NE(built, nullptr) << name << " is not built in";
        EXPECT_EQ(built->Checksum, read->Checksum) << name << ": the build holds another";
        EXPECT_EQ(built->Table, read->Table);
    }
}

} // namespace
