// Renju's forbidden points for black: a table of positions, one a case
// (exactly five, overlines, double fours in one line and across two, double
// threes, a false three whose four point is forbidden, a five that is also
// a double four), and a comparison on random positions with a slow, plain
// definition written from the rules' words, window by window
// (support/ForbiddenFromScratch).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "engine/Rule.h"
#include "solver/Forbidden.h"
#include "support/ForbiddenFromScratch.h"

namespace {

// A board from its rows, top row first: 'x', 'o', '.' free; P marks the
// point asked about (free).
struct Drawn {
    TBoardCells Cells;
    BoardPoint P{0, 0};
};
Drawn Draw(const std::vector<std::string>& rows) {
    Drawn d;
    size_t size = rows.size();
    for (const std::string& row : rows) size = std::max(size, row.size());
    d.Cells = EmptyCells(static_cast<int32_t>(size));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            const BoardPoint at{static_cast<int32_t>(x) + 1, static_cast<int32_t>(y) + 1};
            if (c == 'x' || c == 'o') d.Cells.At(at.X, at.Y) = c;
            if (c == 'P') d.P = at;
        }
    return d;
}

TEST(Forbidden, TheCasesOfTheRules) {
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        ForbiddenKind Expected;
    };
    const Case cases[] = {
        {"exactly five",
         {"..........", ".xxxxP....", "..........", "..........", ".........."},
         ForbiddenKind::None},
        {"an overline",
         {"..........", ".xxxPxx...", "..........", "..........", ".........."},
         ForbiddenKind::Overline},
        {"an overline down a diagonal",
         {"x.........", ".x........", "..P.......", "...x......", "....x.....", ".....x....",
          ".........."},
         ForbiddenKind::Overline},
        {"a double four in one line",
         {"..........", ".x.xPx.x..", "..........", "..........", ".........."},
         ForbiddenKind::DoubleFour},
        {"a double four across two lines",
         {"..........", "...xxxP...", "......x...", "......x...", "......x...", ".........."},
         ForbiddenKind::DoubleFour},
        {"a straight four is one four",
         {"..........", "..xxxP....", "..........", "..........", ".........."},
         ForbiddenKind::None},
        {"a double three",
         {"..........", "..........", "....x.....", "....x.....", "..xxP.....", "..........",
          "..........", ".........."},
         ForbiddenKind::DoubleThree},
        {"a split three and a three",
         {"...........", "...........", ".....x.....", ".....x.....", "..x.xP.....", "...........",
          "...........", "..........."},
         ForbiddenKind::DoubleThree},
        {"a three against the edge is none",
         {"xxP.......", "x.........", "x.........", "..........", ".........."},
         ForbiddenKind::None},
        {"a blocked three is none",
         {"..........", "..........", "....x.....", "....x.....", ".oxxP.....", "..........",
          "..........", ".........."},
         ForbiddenKind::None},
        {"a five that is also a double four",
         {"...........", ".xxxxP.....", ".....x.....", ".....x.....", ".....x.....", "..........."},
         ForbiddenKind::None},
        {"a five beside an overline",
         {"...........", ".xxxxP.....", ".....x.....", ".....x.....", ".....x.....", ".....x.....",
          "...........", "..........."},
         ForbiddenKind::None},
    };
    for (const Case& c : cases) {
        const Drawn d = Draw(c.Rows);
        ASSERT_NE(d.P.X, 0) << c.Name;
        EXPECT_EQ(ForbiddenAt(d.Cells, d.P), c.Expected)
            << c.Name << ": " << ForbiddenName(ForbiddenAt(d.Cells, d.P));
    }
}

// The three across P has one four point, d8 (x = 4); with the column of x
// above and below it, d8 is an overline point, so that three is false and P
// makes one three (down its column), not two. Without the column's last
// stone, d8 makes exactly five, is no forbidden point, and P is a double
// three.
TEST(Forbidden, AThreeWhoseFourPointIsForbiddenIsNoThree) {
    Drawn d = Draw({
        "............",
        "............",
        "............",
        "............",
        "...x........",
        "...x..x.....",
        "...x..x.....",
        "....xxP.o...",
        "...x........",
        "...x........",
        "............",
        "............",
    });
    TBoardCells played = d.Cells;
    played.At(d.P.X, d.P.Y) = 'x';
    EXPECT_EQ(ForbiddenAt(played, {4, 8}), ForbiddenKind::Overline);
    EXPECT_EQ(WhatBlackMakes(d.Cells, d.P).Threes, 1);
    EXPECT_EQ(ForbiddenAt(d.Cells, d.P), ForbiddenKind::None);
    EXPECT_EQ(ForbiddenFromScratch(d.Cells, d.P), ForbiddenKind::None);
    d.Cells.At(4, 10) = ' ';
    EXPECT_EQ(WhatBlackMakes(d.Cells, d.P).Threes, 2);
    EXPECT_EQ(ForbiddenAt(d.Cells, d.P), ForbiddenKind::DoubleThree);
    EXPECT_EQ(ForbiddenFromScratch(d.Cells, d.P), ForbiddenKind::DoubleThree);
}

// Random positions, the stones near the middle and most of them black so
// that fours and threes are many; every free point compared.
TEST(Forbidden, AgreesWithTheRulesWordsOnRandomPositions) {
    std::mt19937 random(20261217);
    int32_t found[4] = {0, 0, 0, 0};
    for (int32_t game = 0; game < 1000; ++game) {
        const int32_t size = game % 3 == 0 ? 9 : 15;
        TBoardCells cells = EmptyCells(size);
        const int32_t stones = 8 + static_cast<int32_t>(random() % 22);
        std::uniform_int_distribution<int32_t> near(std::max(1, size / 2 - 3),
                                                    std::min(size, size / 2 + 5));
        for (int32_t i = 0; i < stones; ++i) {
            const int32_t x = near(random), y = near(random);
            cells.At(x, y) = random() % 3 == 0 ? 'o' : 'x';
        }
        for (int32_t x = 1; x <= size; ++x)
            for (int32_t y = 1; y <= size; ++y) {
                const ForbiddenKind fast = ForbiddenAt(cells, {x, y}),
                                    slow = ForbiddenFromScratch(cells, {x, y});
                ASSERT_EQ(fast, slow) << "game " << game << " at " << x << "," << y << ": "
                                      << ForbiddenName(fast) << " against " << ForbiddenName(slow);
                ++found[static_cast<int>(fast)];
            }
    }
    // Every kind came up, so that the comparison compared something.
    EXPECT_GT(found[1], 20) << found[1] << " overlines, " << found[2] << " double fours, "
                            << found[3] << " double threes";
    EXPECT_GT(found[2], 20);
    EXPECT_GT(found[3], 20);
}

} // namespace
