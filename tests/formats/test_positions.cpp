/*
 * Checks the text format for positions and, through it, the engine's decisions. A block is a
 * header with the side to move, an optional board size and an expected answer, followed by the
 * board rows. The conformance blocks are parsed, decided and compared with their answers; the
 * other tests feed the parser faulty texts and mixed board sizes.
 */
#include <gtest/gtest.h>

#include "Conformance.h"
#include "Fixtures.h"
#include "engine/Decision.h"
#include "formats/PositionFile.h"

TEST(Positions, EveryConformancePositionGivesItsAnswer) {
    const auto& read = ConformancePositions();
    ASSERT_TRUE(read) << read.Error();
    // Without this an empty file would pass, as the loop below would have nothing to compare.
    ASSERT_GT(read.Value().size(), 0u);
    for (const PositionBlock& p : read.Value()) {
        ASSERT_TRUE(p.Expected.has_value());
        EXPECT_EQ(FormatAnswer(Decide(p.Cells, p.Own).Answer), *p.Expected)
            << "block at line " << p.Line;
    }
}

TEST(Positions, MalformedFilesAreClearErrors) {
    const std::string good = PositionBlockText("o 1,2", FiveToComplete);
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"bad symbol", "X\n" + good.substr(6), "line 1"},
        {"bad answer", "x 1;2\n" + good.substr(6), "line 1"},
        {"cut-off block", good.substr(0, 200), "not complete"},
        {"short row", good.substr(0, 30) + good.substr(31), "line 3"},
        {"second block bad", good + "q\n" + good.substr(6), "line 22"},
        {"size too small", "x n=4\n-----\n", "n= needs a board size from 5 to 22"},
        {"size not a number", "x n=fifteen\n", "n= needs a board size"},
        {"sized block cut off", "o n=6 1,1\n------\n------\n", "6 board rows are not complete"},
        {"sized row short", "o n=5\n-----\n----\n-----\n-----\n-----\n",
         "line 3: a board row needs 5"},
    };
    for (const Case& c : cases) {
        const auto read = ParsePositions(c.text, "f.txt");
        EXPECT_FALSE(read) << c.name;
        // Only a part of the message is compared, so the rest of its wording can change without
        // breaking the test.
        EXPECT_NE(read.Error().find(c.message), std::string::npos)
            << c.name << ": " << read.Error();
    }
}

TEST(Positions, BoardsOfOtherSizesSayTheirSize) {
    // A 6 by 6 block (its rows may be longer: the first 6 characters count),
    // then a 20 by 20 one.
    const std::string text = "o n=6 1,1\nxxxx--\n------\n------\n------\n------\n-----oxyz\n" +
                             PositionBlockText("x 0,0", FiveToComplete);
    const auto read = ParsePositions(text, "f.txt");
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read->size(), 2u);
    const PositionBlock& small = read.Value()[0];
    EXPECT_EQ(small.Own, Side::O);
    EXPECT_EQ(small.Cells.Size, 6);
    EXPECT_EQ(small.Cells.At(6, 6), 'o');
    // The expected answer is kept as the file gives it and is not checked against the board: here
    // it says 1,1, while the engine decides on another point.
    EXPECT_EQ(small.Expected, "1,1");
    EXPECT_EQ(read.Value()[1].Cells.Size, BoardSize);
    EXPECT_EQ(read.Value()[1].Line, 8u);
    // Answers are written from 0, column first: the x stones fill columns 1 to 4 of the top row,
    // so the block at column 5, row 1 reads "4,0".
    EXPECT_EQ(FormatAnswer(Decide(small.Cells, small.Own).Answer), "4,0"); // o blocks the four
}
