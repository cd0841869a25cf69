// The packed-line valuation against the point evaluator itself, on random
// boards of every density, with stray characters and with fives.
#include <gtest/gtest.h>

#include <random>

#include "Fixtures.h"
#include "engine/PackedLines.h"
#include "engine/UPoint.h"

TEST(PackedLines, ValuesEqualThePointEvaluatorOnEveryBoardSize) {
    std::mt19937 rng(7);
    // The list has 11 characters, five of them '-', and sizeof counts the terminating zero as a
    // twelfth, hence the - 1 where one is drawn.
    const char kinds[] = "xo-----XyZ.";
    for (int board = 0; board < 360; ++board) {
        // The first 180 boards have the usual size; the next 180 run through MinBoardSize + 0 to +
        // 17, so each of those sizes comes up ten times.
        const int32_t n = board < 180 ? BoardSize : MinBoardSize + board % 18;
        TBoardCells cells = cGameArray(Side::X, n).Cells;
        const int fill = 5 + board % 60; // percent of cells holding something
        for (int32_t x = 1; x <= n; ++x)
            for (int32_t y = 1; y <= n; ++y)
                if (static_cast<int>(rng() % 100) < fill)
                    cells.At(x, y) = kinds[rng() % (sizeof kinds - 1)];
        const Side own = board % 2 ? Side::X : Side::O, other = ~own;
        // A board that already has a five gets no trial stone, so placed is false for each of its
        // cells, free or not.
        const bool five = cGameArray::CreateFrom(cells, own).Winner() != 'n';
        const PackedLines lines(cells, own);
        SCOPED_TRACE("board " + std::to_string(board) + ", " + std::to_string(n) + " by " +
                     std::to_string(n));
        for (int32_t y = 1; y <= n; ++y) {
            for (int32_t x = 1; x <= n; ++x) {
                const BoardPoint p{x, y};
                const bool placed = !five && cGameArray::CreateFrom(cells, own).IsFree(p);
                // Attack must match the own side valued with attacking true, Defence the other
                // side valued with attacking false, both at the same cell.
                const PointValues v = lines.ValuesAt(p, placed);
                ASSERT_EQ(v.Attack, cPoint(cells, p, own, true).Value)
                    << board << " " << x << "," << y;
                ASSERT_EQ(v.Defence, cPoint(cells, p, other, false).Value)
                    << board << " " << x << "," << y;
                ASSERT_EQ(lines.AttackAt(p, placed), v.Attack);
            }
        }
    }
}
