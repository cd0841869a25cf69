// Game records: SGF and move strings read, refused with a reason, written and
// read back to the same game.
#include <gtest/gtest.h>

#include <filesystem>

#include "Fixtures.h"
#include "formats/MoveString.h"
#include "formats/RecordFile.h"
#include "formats/Sgf.h"

using namespace fiverow;

namespace {
const std::filesystem::path RecordsDir = std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records";

std::vector<std::filesystem::path> RecordFixtures() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(RecordsDir))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

GameRecord OnlyGame(const RecordsRead& read) {
    EXPECT_EQ(read.Games.size(), 1u);
    if (read.Games.empty()) return {};
    EXPECT_TRUE(read.Games[0].Game) << read.Games[0].Game.Error();
    return read.Games[0].Game ? *read.Games[0].Game : GameRecord{};
}
} // namespace

TEST(Sgf, ReadsTheMatchToolsFiles) {
    const RecordsRead read = ReadSgf(ReadFile(RecordsDir / "match-self15.sgf"));
    ASSERT_EQ(read.Games.size(), 6u);
    const GameRecord& first = *read.Games[0].Game;
    EXPECT_EQ(first.Size, 15);
    EXPECT_EQ(first.Black, "second");
    EXPECT_EQ(first.White, "first");
    EXPECT_EQ(first.Result, "W+1");
    ASSERT_EQ(first.Moves.size(), 24u);
    // ;B[ei]C[opening move]: column e, row i from the top.
    EXPECT_EQ(first.Moves[0], (RecordMove{{5, 9}, Side::X, "opening move"}));
    EXPECT_EQ(first.Moves[1].Side, Side::O);
    EXPECT_EQ(first.Moves[23].Note, "0ms");
    EXPECT_TRUE(read.Warnings.empty());
}

TEST(Sgf, EveryFixtureRoundTripsThroughSgfAndMoveStrings) {
    for (const auto& file : RecordFixtures()) {
        SCOPED_TRACE(file.filename().string());
        const RecordsRead read = ReadRecords(ReadFile(file));
        ASSERT_FALSE(read.Games.empty());
        for (const GameRead& g : read.Games) {
            ASSERT_TRUE(g.Game) << g.Game.Error();
            EXPECT_EQ(OnlyGame(ReadSgf(WriteSgf(*g.Game, g.Index))), *g.Game);
            for (const RowOrder rows : {RowOrder::Bottom, RowOrder::Top}) {
                const Result<std::string> moves = WriteMoveString(*g.Game, rows);
                ASSERT_TRUE(moves) << moves.Error();
                GameRecord back = OnlyGame(ReadMoveStrings(*moves, {rows, g.Game->Size}));
                EXPECT_EQ(OnlyGame(ReadSgf(WriteSgf(back))).Moves.size(), g.Game->Moves.size());
                for (size_t i = 0; i < back.Moves.size(); ++i) {
                    EXPECT_EQ(back.Moves[i].Point, g.Game->Moves[i].Point) << "move " << i + 1;
                    EXPECT_EQ(back.Moves[i].Side, g.Game->Moves[i].Side) << "move " << i + 1;
                }
            }
        }
    }
}

TEST(Sgf, SetupStonesNamesAndEscapedValuesRoundTrip) {
    const GameRecord game =
        OnlyGame(ReadSgf("(;FF[4]GM[4]SZ[9]PB[a \\] b]PW[c\\\\d]RE[B+R]AW[aa]AB[cc][dd:de]"
                         ";B[ee]C[one\\\nline];W[ff]C[x\\]y])"));
    EXPECT_EQ(game.Size, 9);
    EXPECT_EQ(game.Black, "a ] b");
    EXPECT_EQ(game.White, "c\\d");
    ASSERT_EQ(game.Setup.size(), 4u); // x first, as written back
    EXPECT_EQ(game.Setup[0], (RecordMove{{3, 3}, Side::X, ""}));
    EXPECT_EQ(game.Setup[2], (RecordMove{{4, 5}, Side::X, ""}));
    EXPECT_EQ(game.Setup[3], (RecordMove{{1, 1}, Side::O, ""}));
    EXPECT_EQ(game.Moves[0].Note, "oneline"); // a soft line break is removed
    EXPECT_EQ(game.Moves[1].Note, "x]y");
    EXPECT_EQ(OnlyGame(ReadSgf(WriteSgf(game))), game);
    EXPECT_FALSE(WriteMoveString(game)) << "setup stones have no move string";
}

TEST(Sgf, OnlyTheMainLineOfVariationsIsReadWithAWarning) {
    const RecordsRead read = ReadSgf("(;GM[4]SZ[15];B[hh](;W[hi];B[ii](;W[jj])(;W[aa]))(;W[ab]))"
                                     "(;GM[4];B[aa])");
    ASSERT_EQ(read.Games.size(), 2u);
    const GameRecord& game = *read.Games[0].Game;
    ASSERT_EQ(game.Moves.size(), 4u);
    EXPECT_EQ(game.Moves[3].Point, (BoardPoint{10, 10}));
    ASSERT_EQ(read.Warnings.size(), 1u);
    EXPECT_EQ(read.Warnings[0], "game 1: it has variations; only its main line is read");
    EXPECT_EQ(read.Games[1].Game->Size, DefaultRecordSize);
}

TEST(Sgf, RefusedGamesSayWhyAndTheOthersAreRead) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"size too large", "(;GM[4]SZ[23];B[aa])", "the board size 23 is outside 5 to 22"},
        {"size too small", "(;SZ[4])", "the board size 4 is outside 5 to 22"},
        {"not square", "(;SZ[15:19])", "the board is 15 by 19, not square"},
        {"size not a number", "(;SZ[big])", "SZ[big] is not a board size"},
        {"another game", "(;GM[1]SZ[19];B[aa])", "GM[1] is not five-in-a-row, which is GM[4]"},
        {"off the board", "(;SZ[15];B[hh];W[ph])", "move 2 (W[ph]) is off the 15 by 15 board"},
        {"on a stone", "(;SZ[15];B[hh];W[hh])", "move 2 (h8, W[hh]) is on a stone"},
        {"setup on a stone", "(;SZ[15]AB[aa]AW[aa])", "setup stone a15 (AW[aa]) is on a stone"},
        {"after a five", "(;SZ[15];B[aa];W[ba];B[ab];W[bb];B[ac];W[bc];B[ad];W[bd];B[ae];W[be])",
         "move 10 (b11, W[be]) comes after a five"},
        {"a pass", "(;SZ[15];B[])", "move 1 (B[]) is not a point of the board"},
        {"two moves a node", "(;SZ[15];B[aa]W[bb])",
         "move 2 (W[bb]) shares its node with another move"},
        {"value not closed", "(;SZ[15];B[hh",
         "unbalanced brackets: a value of B is not closed by ']' (in move 1)"},
        {"a note not closed", "(;SZ[15];B[hh];W[hi]C[a note",
         "unbalanced brackets: a value of C is not closed by ']' (in move 2)"},
        {"a name not closed", "(;SZ[15]PB[a",
         "unbalanced brackets: a value of PB is not closed by ']' (before the first move)"},
        {"game not closed", "(;SZ[15];B[hh]", "unbalanced brackets: the game is not closed by ')'"},
        {"stray bracket", ")", "unbalanced brackets: a ')' closes no game"},
        {"property without value", "(;SZ[15];B)", "the property B has no value"},
        {"no node", "()", "the game has no node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A game left open swallows the rest of the file; any other refused
        // game leaves the next one to be read.
        const bool open = c.error.find("not closed") != std::string::npos;
        const RecordsRead read = ReadSgf(c.text + (open ? "" : "(;SZ[15];B[hh])"));
        ASSERT_EQ(read.Games.size(), open ? 1u : 2u);
        EXPECT_FALSE(read.Games[0].Game);
        EXPECT_EQ(read.Games[0].Game.Error(), c.error);
        if (!open) {
            EXPECT_TRUE(read.Games[1].Game) << "the game after a refused one is read";
        }
    }
}

TEST(Sgf, DeepNestingAndHugeValuesAreReadWithoutHarm) {
    const size_t depth = 1'000'000;
    const std::string nested =
        "(;SZ[15]" + std::string(depth, '(') + ";B[hh]" + std::string(depth + 1, ')');
    EXPECT_EQ(OnlyGame(ReadSgf(nested)).Moves.size(), 1u);
    const std::string note(1 << 20, 'n');
    EXPECT_EQ(OnlyGame(ReadSgf("(;SZ[15];B[hh]C[" + note + "])")).Moves[0].Note, note);
    const RecordsRead open = ReadSgf(std::string(depth, '('));
    ASSERT_EQ(open.Games.size(), 1u);
    EXPECT_EQ(open.Games[0].Game.Error(), "unbalanced brackets: the game is not closed by ')'");
}

TEST(MoveStrings, ColumnsLettersAndRowsInBothConventions) {
    struct Case {
        const char* text;
        RowOrder rows;
        int32_t size;
        BoardPoint first; // 1-based, rows from the top
    };
    const std::vector<Case> cases = {
        {"h8", RowOrder::Bottom, 15, {8, 8}},  // the centre of 15 by 15
        {"H8", RowOrder::Bottom, 15, {8, 8}},  // capitals
        {"a1", RowOrder::Bottom, 15, {1, 15}}, // the lower left corner
        {"a1", RowOrder::Top, 15, {1, 1}},     {"o15", RowOrder::Bottom, 15, {15, 1}},
        {"v22", RowOrder::Top, 22, {22, 22}},  {"j10", RowOrder::Bottom, 20, {10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const GameRecord game = OnlyGame(ReadMoveStrings(c.text, {c.rows, c.size}));
        EXPECT_EQ(game.Size, c.size);
        EXPECT_EQ(game.Moves.at(0).Point, c.first);
        EXPECT_EQ(WriteMoveString(game, c.rows).Value(),
                  std::string(c.text) == "H8" ? "h8" : c.text);
    }
    const GameRecord game = OnlyGame(ReadMoveStrings("h8i9 j10\r\n"));
    ASSERT_EQ(game.Moves.size(), 3u);
    EXPECT_EQ(game.Moves[1], (RecordMove{{9, 7}, Side::O, ""}));
    EXPECT_EQ(game.Moves[2], (RecordMove{{10, 6}, Side::X, ""}));
}

TEST(MoveStrings, OneGameALineAndRefusedLinesSayWhy) {
    const RecordsRead read =
        ReadMoveStrings("h8i9\n\n  \nh8h8\nw1\nh\nh0\nh16\n8h\nd1e1d2e2d3e3d4e4d5e5\nh8\n");
    const std::vector<std::string> errors = {
        "",
        "move 2 (h8) is on a stone",
        "move 1 (w1) is off the 15 by 15 board",
        "move 1: the column 'h' needs a row number after it: a move is a column letter and a "
        "row number, as h8",
        "move 1 (h0) is off the 15 by 15 board",
        "move 1 (h16) is off the 15 by 15 board",
        "move 1: '8' is not a column letter (a move is a letter and a row number, as h8)",
        "move 10 (e5) comes after a five",
        "",
    };
    ASSERT_EQ(read.Games.size(), errors.size());
    for (size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(read.Games[i].Index, i + 1);
        EXPECT_EQ(read.Games[i].Game.Error(), errors[i]) << "game " << i + 1;
        EXPECT_EQ(read.Games[i].Game.Ok(), errors[i].empty()) << "game " << i + 1;
    }
}

TEST(RecordFile, TheFormIsToldFromTheContent) {
    EXPECT_EQ(FormOf("(;GM[4])"), RecordForm::Sgf);
    EXPECT_EQ(FormOf("\xEF\xBB\xBF\n  (;GM[4])"), RecordForm::Sgf);
    EXPECT_EQ(FormOf("h8i9"), RecordForm::MoveStrings);
    EXPECT_EQ(FormOf(""), RecordForm::MoveStrings);
    EXPECT_TRUE(ReadRecords(" \n\n").Games.empty());
    EXPECT_EQ(OnlyGame(ReadRecords("a1", {RowOrder::Top, 7})).Size, 7);
}

namespace {

// The rule a record names: the names in any case and the protocol's
// numbers; another rule refuses the game; the writer keeps it.
TEST(Sgf, TheRuleOfARecord) {
    struct Case {
        const char* Value;
        std::optional<Rule> Expected; // nothing: refused
    };
    const Case cases[] = {
        {"0", Rule::Freestyle},
        {"1", Rule::Standard},
        {"2", Rule::Renju},
        {"4", Rule::Renju},
        {"Renju", Rule::Renju},
        {"STANDARD", Rule::Standard},
        {"freestyle", Rule::Freestyle},
        {"caro", std::nullopt},
        {"5", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        const RecordsRead read = ReadSgf(std::string("(;SZ[15]RU[") + c.Value + "];B[hh];W[ih])");
        ASSERT_EQ(read.Games.size(), 1u);
        if (!c.Expected) {
            ASSERT_FALSE(read.Games[0].Game);
            EXPECT_EQ(read.Games[0].Game.Error(),
                      std::string("RU[") + c.Value +
                          "] is a rule not played here: freestyle, standard or renju");
            continue;
        }
        ASSERT_TRUE(read.Games[0].Game);
        EXPECT_EQ(read.Games[0].Game->NamedRule, c.Expected);
        const RecordsRead again = ReadSgf(WriteSgf(*read.Games[0].Game, 1));
        EXPECT_EQ(*again.Games[0].Game, *read.Games[0].Game) << WriteSgf(*read.Games[0].Game, 1);
    }
    const RecordsRead none = ReadSgf("(;SZ[15];B[hh])");
    EXPECT_EQ(none.Games[0].Game->NamedRule, std::nullopt);
    EXPECT_EQ(WriteSgf(*none.Games[0].Game, 0).find("RU["), std::string::npos);
}

// A game goes on after a row that is no win under its rule, and ends with
// one that is.
TEST(Sgf, AGameEndsWithARowThatWinsUnderItsRule) {
    // x plays b, c, d, f and g of the top row, then e: six; o plays along row 3.
    const std::string sixByX = ";B[ba];W[ac];B[ca];W[bc];B[da];W[cc];B[fa];W[ec];B[ga];W[fc];B[ea]";
    const std::string after = ";W[hc]";
    struct Case {
        const char* Rule;
        bool GoesOn; // a move after x's six is accepted
    };
    for (const Case& c : {Case{"Freestyle", false}, Case{"Standard", true}, Case{"Renju", true}}) {
        SCOPED_TRACE(c.Rule);
        const RecordsRead read =
            ReadSgf(std::string("(;SZ[15]RU[") + c.Rule + "]" + sixByX + after + ")");
        EXPECT_EQ(static_cast<bool>(read.Games[0].Game), c.GoesOn)
            << (read.Games[0].Game ? "" : read.Games[0].Game.Error());
    }
    // o's six under renju wins: a move after it is refused.
    const std::string sixByO =
        ";B[ac];W[ba];B[bc];W[ca];B[cc];W[da];B[ec];W[fa];B[gc];W[ga];B[ic];W[ea]";
    const RecordsRead renju = ReadSgf("(;SZ[15]RU[Renju]" + sixByO + ";B[kc])");
    ASSERT_FALSE(renju.Games[0].Game);
    EXPECT_EQ(renju.Games[0].Game.Error(), "move 13 (k13, B[kc]) comes after a five");
}

} // namespace
