#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/UGameArray.h"

namespace {
// Stones of one symbol in a straight line: n stones from (x, y) with step (dx, dy).
void Line(TBoardCells& cells, int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t n, char s) {
    for (int32_t m = 0; m < n; ++m) cells.At(x + m * dx, y + m * dy) = s;
}
} // namespace

TEST(GameArray, WinnerTakesTheFirstStartCellInScanOrder) {
    struct Line_ {
        int32_t x, y, dx, dy, n;
        char s;
    };
    struct Case {
        const char* name;
        std::vector<Line_> lines;
        char winner;
    } cases[] = {
        {"empty board", {}, 'n'},
        {"four x in a row", {{3, 3, 1, 0, 4, 'x'}}, 'n'},
        {"six o in a row", {{2, 7, 1, 0, 6, 'o'}}, 'o'},
        {"o along row 1, x along row 5", {{1, 1, 1, 0, 5, 'o'}, {1, 5, 1, 0, 5, 'x'}}, 'o'},
        {"x down column 5 from (5,5) beats o along row 5 from (6,5)",
         {{5, 5, 0, 1, 5, 'x'}, {6, 5, 1, 0, 5, 'o'}},
         'x'},
        {"o along row 5 from (1,5) beats x down column 6 from row 5",
         {{6, 5, 0, 1, 5, 'x'}, {1, 5, 1, 0, 5, 'o'}},
         'o'},
        {"o up-right from (1,9) begins in row 9, x down column 10 in row 6",
         {{1, 9, 1, -1, 5, 'o'}, {10, 6, 0, 1, 5, 'x'}},
         'x'},
        {"x down-right diagonal in the corner", {{16, 16, 1, 1, 5, 'x'}}, 'x'},
        {"x up-right diagonal ending at the top edge", {{16, 5, 1, -1, 5, 'x'}}, 'x'},
        {"upper-case X is no stone", {{1, 1, 1, 0, 5, 'X'}}, 'n'},
    };
    for (const Case& c : cases) {
        cGameArray board(Side::X);
        for (const Line_& l : c.lines) Line(board.Cells, l.x, l.y, l.dx, l.dy, l.n, l.s);
        EXPECT_EQ(board.Winner(), c.winner) << c.name;
    }
}

TEST(GameArray, PlaceStoneRefusesTakenOffBoardAndAfterFive) {
    cGameArray board(Side::X);
    board.Cells.At(4, 4) = 'o';
    board.Cells.At(6, 6) = 'y';
    board.Cells.At(7, 7) = 'X';
    EXPECT_FALSE(board.PlaceStone({4, 4}));
    for (BoardPoint off :
         {BoardPoint{0, 5}, BoardPoint{21, 5}, BoardPoint{5, 0}, BoardPoint{-1, -1}})
        EXPECT_FALSE(board.PlaceStone(off));
    EXPECT_EQ(board.ToMove, Side::X);

    EXPECT_TRUE(board.PlaceStone({6, 6}));
    EXPECT_EQ(board.CellAt(6, 6), 'x');
    EXPECT_TRUE(board.PlaceStone({7, 7}));
    EXPECT_EQ(board.CellAt(7, 7), 'o');

    cGameArray won(Side::O);
    Line(won.Cells, 1, 1, 1, 0, 5, 'x');
    const TBoardCells before = won.Cells;
    EXPECT_FALSE(won.PlaceStone({10, 10}));
    EXPECT_EQ(won.Cells, before);
    EXPECT_EQ(won.ToMove, Side::O);
}

TEST(GameArray, TurnPassesBetweenTheSides) {
    struct Case {
        Side created;
        Side toMove, other;   // after Create
        char firstStone;      // what the first stone writes
        Side toMove1, other1; // after one stone
        Side toMove2, other2; // after two stones
    } cases[] = {
        {Side::X, Side::X, Side::O, 'x', Side::O, Side::X, Side::X, Side::O},
        {Side::O, Side::O, Side::X, 'o', Side::X, Side::O, Side::O, Side::X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("created for ") + Symbol(c.created));
        cGameArray board(c.created);
        EXPECT_EQ(board.ToMove, c.toMove);
        EXPECT_EQ(board.Other, c.other);
        ASSERT_TRUE(board.PlaceStone({1, 1}));
        EXPECT_EQ(board.CellAt(1, 1), c.firstStone);
        EXPECT_EQ(board.ToMove, c.toMove1);
        EXPECT_EQ(board.Other, c.other1);
        ASSERT_TRUE(board.PlaceStone({3, 1}));
        EXPECT_EQ(board.ToMove, c.toMove2);
        EXPECT_EQ(board.Other, c.other2);
    }
}

TEST(GameArray, HasStoneNearCutsTheSquareAtTheEdge) {
    struct Case {
        std::vector<Stone> stones;
        BoardPoint point;
        int32_t radius;
        bool near;
    } cases[] = {
        {{{7, 7, 'x'}}, {5, 5}, 1, false},    {{{7, 7, 'x'}}, {5, 5}, 2, true},
        {{{5, 5, 'o'}}, {5, 5}, 0, true},     {{{5, 5, 'o'}}, {5, 5}, -1, false},
        {{{2, 2, 'o'}}, {1, 1}, 1, true},     {{{3, 1, 'o'}}, {1, 1}, 1, false},
        {{{20, 20, 'x'}}, {21, 21}, 1, true}, {{{20, 20, 'x'}}, {22, 22}, 1, false},
        {{{1, 1, 'X'}}, {1, 1}, 1, false},
    };
    for (const Case& c : cases) {
        cGameArray board(Side::X);
        for (const Stone& s : c.stones) board.Cells.At(s.X, s.Y) = s.Symbol;
        EXPECT_EQ(board.HasStoneNear(c.point, c.radius), c.near)
            << c.point.X << "," << c.point.Y << " r" << c.radius;
    }
}

TEST(GameArray, CountsAndEmptiness) {
    cGameArray board(Side::X);
    EXPECT_TRUE(board.IsEmpty());
    board.Cells = CellsWith({{1, 1, 'x'}, {2, 2, 'x'}, {3, 3, 'o'}, {4, 4, 'y'}});
    EXPECT_FALSE(board.IsEmpty());
    EXPECT_EQ(board.CountStones('a'), 3);
    EXPECT_EQ(board.CountStones('x'), 2);
    EXPECT_EQ(board.CountStones('o'), 1);
    EXPECT_EQ(board.CountStones('y'), 1);
    EXPECT_EQ(board.CountStones(' '), 396);

    board.Cells = CellsWith({{1, 1, 'X'}, {2, 2, 'y'}});
    EXPECT_TRUE(board.IsEmpty());
    board.Cells = CellsWith({{9, 9, 'o'}});
    EXPECT_FALSE(board.IsEmpty());
}

TEST(GameArray, CreateFromCopiesAndIsFreeChecksBounds) {
    const TBoardCells cells = CellsWith({{3, 4, 'o'}, {5, 5, 'Z'}});
    cGameArray board = cGameArray::CreateFrom(cells, Side::O);
    EXPECT_EQ(board.Cells, cells);
    EXPECT_EQ(board.ToMove, Side::O);
    EXPECT_EQ(board.Other, Side::X);
    EXPECT_FALSE(board.IsFree({3, 4}));
    EXPECT_TRUE(board.IsFree({5, 5}));
    EXPECT_TRUE(board.IsFree({20, 20}));
    EXPECT_FALSE(board.IsFree({0, 1}));
    EXPECT_FALSE(board.IsFree({1, 21}));
    TBoardCells out;
    board.CopyCells(out);
    EXPECT_EQ(out, cells);
}
