// The .psq records of tournament managers: good and bad files as a table,
// the manager's opening, the league's rule, the result from the board, and
// a round trip through SGF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/Psq.h"
#include "formats/RecordFile.h"
#include "formats/Sgf.h"
#include "platform/TextFile.h"

using namespace fiverow;

namespace {
// x's five on row 10 (columns 8 to 12) against o on row 11, the first three
// moves the manager's opening (time 0), then timed moves.
const char* const FiveLines[] = {"8,10,0",   "8,11,0",   "9,10,0",  "9,11,1200", "10,10,905",
                                 "10,11,80", "11,10,44", "11,11,3", "12,10,17"};

std::string Psq(int size, const std::vector<std::string>& closing, const char* end = "\n",
                size_t moves = 9) {
    std::string text =
        "Piskvorky " + std::to_string(size) + "x" + std::to_string(size) + ", 11:11, 0" + end;
    for (size_t i = 0; i < moves; ++i) text += std::string(FiveLines[i]) + end;
    for (const std::string& line : closing) text += line + end;
    return text;
}

const std::vector<std::string> Players = {"pbrain-first.zip", "pbrain-second.zip", "-1"};
std::vector<std::string> With(std::vector<std::string> lines, const std::string& league) {
    lines.push_back(league);
    return lines;
}
} // namespace

TEST(Psq, GoodFilesAreRead) {
    struct Row {
        const char* name;
        std::string text;
        std::optional<Rule> rule;
        int32_t size;
        std::string result;
    };
    const std::vector<Row> rows = {
        {"20 by 20, freestyle", Psq(20, With(Players, "1,Freestyle20")), Rule::Freestyle, 20, "B+"},
        {"15 by 15, CRLF", Psq(15, With(Players, "1,Freestyle15"), "\r\n"), Rule::Freestyle, 15,
         "B+"},
        {"no closing lines", Psq(15, {}), std::nullopt, 15, "B+"},
        {"fast game", Psq(20, With(Players, "1,Fastgame")), Rule::Freestyle, 20, "B+"},
        {"standard", Psq(15, With(Players, "1,Standard")), Rule::Standard, 15, "B+"},
        {"renju", Psq(15, With(Players, "1,Renju")), Rule::Renju, 15, "B+"},
        {"ended without a five", Psq(15, With(Players, "1,Renju"), "\n", 8), Rule::Renju, 15, "?"},
        {"a league of no rule known", Psq(15, With(Players, "1,Exhibition")), std::nullopt, 15,
         "B+"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormOf(row.text), RecordForm::Psq);
        const RecordsRead read = ReadRecords(row.text);
        ASSERT_EQ(read.Games.size(), 1u);
        ASSERT_TRUE(read.Games[0].Game) << read.Games[0].Game.Error();
        const GameRecord& game = *read.Games[0].Game;
        EXPECT_EQ(game.Size, row.size);
        EXPECT_EQ(game.NamedRule, row.rule);
        EXPECT_EQ(game.Result, row.result);
        ASSERT_EQ(game.Moves.size(), row.result == "?" ? 8u : 9u);
        // Columns and rows from 1, rows from the top; x first.
        EXPECT_EQ(game.Moves[0].Point, (BoardPoint{8, 10}));
        EXPECT_EQ(game.Moves[1].Side, Side::O);
        // The manager's opening: the moves of time 0 before the first timed one.
        for (size_t i = 0; i < game.Moves.size(); ++i)
            EXPECT_EQ(game.Moves[i].Note == "opening move", i < 3) << "move " << i + 1;
        EXPECT_EQ(game.Moves[3].TimeMs, 1200);
        const bool named = row.text.find("pbrain") != std::string::npos;
        EXPECT_EQ(game.Black, named ? "pbrain-first.zip" : "");
        EXPECT_EQ(game.White, named ? "pbrain-second.zip" : "");
        EXPECT_EQ(read.Warnings.empty(), row.rule.has_value() || !named);
    }
}

TEST(Psq, BadFilesAreRefusedNamingTheLine) {
    const auto moves = [](const std::vector<std::string>& lines) {
        std::string text = "Piskvorky 15x15, 11:11, 0\n";
        for (const std::string& line : lines) text += line + "\n";
        return text;
    };
    struct Row {
        const char* name;
        std::string text;
        std::string says;
    };
    const std::vector<Row> rows = {
        {"Caro", Psq(15, With(Players, "1,Caro")),
         "line 14: Caro (the league Caro) is a rule not played here"},
        {"off the board", moves({"8,8,0", "16,8,10"}), "move 2 (line 3, \"16,8,10\") is off the"},
        {"on a stone", moves({"8,8,0", "9,9,4", "8,8,5"}),
         "move 3 (h8, line 4, \"8,8,5\") is on a"},
        {"truncated", moves({"8,8,0", "9,"}), "line 3: \"9,\" is not a move"},
        {"no time", moves({"8,8,0", "9,9"}), "line 3: \"9,9\" is not a move"},
        {"a move after the players", moves({"8,8,0", "first", "9,9,3"}),
         "line 4: a move after the players' lines"},
        {"not square", "Piskvorky 15x20, 11:11, 0\n8,8,0\n", "line 1: the board is 15 by 20"},
        {"too large", "Piskvorky 30x30, 11:11, 0\n8,8,0\n", "line 1: the board size 30 is outside"},
        {"no size", "Piskvorky big, 11:11, 0\n", "line 1: \"Piskvorky big, 11:11, 0\" is not a"},
        {"after a five", Psq(15, {"13,10,4"}),
         "move 10 (m6, line 11, \"13,10,4\") comes after a five"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RecordsRead read = ReadPsq(row.text);
        ASSERT_EQ(read.Games.size(), 1u);
        ASSERT_FALSE(read.Games[0].Game);
        EXPECT_NE(read.Games[0].Game.Error().find(row.says), std::string::npos)
            << read.Games[0].Game.Error();
    }
}

TEST(Psq, WrittenAndReadBackThroughSgf) {
    // From SGF: the moves, the opening, the players and the rule come back.
    for (const char* league : {"1,Freestyle15", "1,Standard", "1,Renju"}) {
        SCOPED_TRACE(league);
        const GameRecord read = *ReadPsq(Psq(15, With(Players, league))).Games[0].Game;
        const RecordsRead sgf = ReadSgf(WriteSgf(read));
        ASSERT_TRUE(sgf.Games.at(0).Game);
        GameRecord fromSgf = *sgf.Games[0].Game;
        const Result<std::string> psq = WritePsq(fromSgf);
        ASSERT_TRUE(psq) << psq.Error();
        const GameRecord back = *ReadPsq(*psq).Games.at(0).Game;
        EXPECT_EQ(back.NamedRule, read.NamedRule);
        EXPECT_EQ(back.Black, read.Black);
        EXPECT_EQ(back.White, read.White);
        ASSERT_EQ(back.Moves.size(), read.Moves.size());
        for (size_t i = 0; i < read.Moves.size(); ++i) {
            EXPECT_EQ(back.Moves[i].Point, read.Moves[i].Point) << i;
            EXPECT_EQ(back.Moves[i].Note, read.Moves[i].Note) << i;
        }
    }
    // A file read is written back as it was, its header and closing lines kept.
    const std::string original = Psq(20, With(Players, "1,Freestyle20"), "\r\n");
    EXPECT_EQ(*WritePsq(*ReadPsq(original).Games.at(0).Game), original);
    // Setup stones have no place in the form.
    GameRecord setup;
    setup.Setup.push_back({{3, 3}, Side::X, {}});
    EXPECT_FALSE(WritePsq(setup));
}

// Every game of the match tool's SGF files, and the same game under each
// rule, through a .psq record and back to SGF: every move, its side and
// whether it was the opening, the players and the rule.
TEST(Psq, SgfToPsqToSgfKeepsEveryMoveAndTheRule) {
    const std::filesystem::path dir = std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records";
    size_t games = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const Result<std::string> text = platform::ReadWholeFile(entry.path());
        ASSERT_TRUE(text) << entry.path();
        for (const GameRead& g : ReadSgf(*text).Games) {
            ASSERT_TRUE(g.Game) << g.Game.Error();
            for (const std::optional<Rule> rule :
                 {std::optional<Rule>{}, std::optional<Rule>{Rule::Freestyle},
                  std::optional<Rule>{Rule::Standard}, std::optional<Rule>{Rule::Renju}}) {
                SCOPED_TRACE(entry.path().filename().string() + " game " + std::to_string(g.Index));
                GameRecord game = *g.Game;
                game.NamedRule = rule;
                const Result<std::string> psq = WritePsq(game);
                ASSERT_TRUE(psq) << psq.Error();
                const RecordsRead back = ReadPsq(*psq);
                ASSERT_TRUE(back.Games.at(0).Game) << back.Games[0].Game.Error() << "\n" << *psq;
                const GameRecord again = *ReadSgf(WriteSgf(*back.Games[0].Game)).Games.at(0).Game;
                // A game without a rule is written with freestyle's league.
                EXPECT_EQ(again.Played(), rule.value_or(Rule::Freestyle));
                ASSERT_EQ(again.Moves.size(), game.Moves.size());
                for (size_t i = 0; i < game.Moves.size(); ++i) {
                    EXPECT_EQ(again.Moves[i].Point, game.Moves[i].Point) << "move " << i + 1;
                    EXPECT_EQ(again.Moves[i].Side, game.Moves[i].Side) << "move " << i + 1;
                    EXPECT_EQ(again.Moves[i].Note == "opening move",
                              game.Moves[i].Note == "opening move")
                        << "move " << i + 1;
                }
                EXPECT_EQ(again.Black, game.Black);
                EXPECT_EQ(again.White, game.White);
                ++games;
            }
        }
    }
    EXPECT_GT(games, 0u);
}
