// Boards from 5 by 5 to 22 by 22: the same rules with 20 read as the board's
// size. Every answer below is worked out by hand from the rules.
#include <cmath>
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/Candidates.h"
#include "engine/Decision.h"

namespace {
TBoardCells Sized(int32_t n, const std::vector<Stone>& stones) {
    TBoardCells cells = cGameArray(Side::X, n).Cells;
    for (const Stone& s : stones) cells.At(s.X, s.Y) = s.Symbol;
    return cells;
}

// The free points next to a stone, as IsFree and HasStoneNear with radius 1
// give them, for the whole board at once.
CandidateRows FreePointsNearStones(const TBoardCells& cells) {
    return NearStones(StoneRows(cells), cells.Size);
}
} // namespace

TEST(BoardSizes, FivesAtTheFarEdgeAndInTheCorner) {
    struct Case {
        const char* name;
        int32_t size;
        char own;
        std::vector<Stone> stones;
        const char* answer;
    } cases[] = {
        // A five to complete outweighs everything: the gate answers it at once.
        {"5: x completes the diagonal in the far corner",
         5,
         'x',
         {{1, 1, 'x'}, {2, 2, 'x'}, {3, 3, 'x'}, {4, 4, 'x'}, {1, 5, 'o'}},
         "4,4"},
        // o's four along the last row, closed at column 1: x must block the corner.
        {"6: x blocks o's five in the far corner",
         6,
         'x',
         {{1, 6, 'x'}, {2, 6, 'o'}, {3, 6, 'o'}, {4, 6, 'o'}, {5, 6, 'o'}},
         "5,5"},
        {"15: o completes its row at the far edge",
         15,
         'o',
         {{10, 8, 'x'}, {11, 8, 'o'}, {12, 8, 'o'}, {13, 8, 'o'}, {14, 8, 'o'}, {3, 3, 'x'}},
         "14,7"},
        {"22: x completes the last row in the corner",
         22,
         'x',
         {{17, 22, 'o'}, {18, 22, 'x'}, {19, 22, 'x'}, {20, 22, 'x'}, {21, 22, 'x'}, {5, 5, 'o'}},
         "21,21"},
        {"22: o blocks x's column at the far corner",
         22,
         'o',
         {{22, 17, 'o'}, {22, 18, 'x'}, {22, 19, 'x'}, {22, 20, 'x'}, {22, 21, 'x'}, {4, 4, 'o'}},
         "21,21"},
    };
    platform::FrozenClock clock;
    for (const Case& c : cases) {
        const Decision d = Decide(Sized(c.size, c.stones), *SideOfSymbol(c.own), {.Clock = &clock});
        EXPECT_EQ(FormatAnswer(d.Answer), c.answer) << c.name;
        EXPECT_GT(d.Best.Total, StrengthGate) << c.name;
    }
}

TEST(BoardSizes, OpeningPointLiesInTheMiddleHalf) {
    // 0-based, each coordinate from n / 2 values starting at (n - n / 2) / 2;
    // 20 by 20 keeps its 5 to 14 (1-based).
    struct Case {
        int32_t size;
        double r1, r2;
        const char* answer;
    } cases[] = {
        {5, 0.0, 0.0, "1,1"},   {5, 0.99, 0.5, "2,2"},      {6, 0.999, 0.0, "3,1"},
        {9, 0.0, 0.999, "2,5"}, {15, 0.0, 0.999, "4,10"},   {15, 0.5, 0.25, "7,5"},
        {20, 0.5, 0.25, "9,6"}, {20, 0.99999, 0.0, "13,4"}, {22, 0.999, 0.999, "15,15"},
    };
    for (const Case& c : cases) {
        FixedDraws draws({c.r1, c.r2});
        platform::FrozenClock clock;
        const Decision d = Decide(Sized(c.size, {}), Side::X, {.Clock = &clock, .Random = &draws});
        EXPECT_EQ(FormatAnswer(d.Answer), c.answer)
            << c.size << " by " << c.size << ", draws " << c.r1 << ", " << c.r2;
    }
}

TEST(BoardSizes, OpeningRangeIsCentredOnEverySize) {
    for (int32_t n = MinBoardSize; n <= MaxBoardSize; ++n) {
        // The lowest and the highest draw give the two ends of the range.
        int32_t ends[2];
        for (int32_t i = 0; i < 2; ++i) {
            const double r = i == 0 ? 0.0 : 0.999999;
            FixedDraws draws({r, r});
            platform::FrozenClock clock;
            const Decision d = Decide(Sized(n, {}), Side::O, {.Clock = &clock, .Random = &draws});
            ASSERT_EQ(d.Answer.X, d.Answer.Y) << n;
            ends[i] = d.Answer.X - 1; // 0-based
        }
        EXPECT_EQ(ends[1] - ends[0] + 1, n / 2) << n << " by " << n;
        // The range's centre is the board's, or half a point from it (the
        // range and the board of different parity); 20 by 20 keeps its own.
        const double off = (ends[0] + ends[1]) / 2.0 - (n - 1) / 2.0;
        if (n == BoardSize) {
            EXPECT_EQ(ends[0], 4);
            EXPECT_EQ(ends[1], 13);
        } else {
            EXPECT_LE(std::abs(off), 0.5)
                << n << " by " << n << ": " << ends[0] << " to " << ends[1];
        }
    }
}

TEST(BoardSizes, NeighbourhoodAndFivesStopAtTheEdge) {
    // A stone in the corner of 5 by 5: its three neighbours, nothing beyond.
    const TBoardCells corner = Sized(5, {{5, 5, 'o'}});
    std::vector<BoardPoint> near;
    ForEachCandidate(FreePointsNearStones(corner), [&](BoardPoint p) { near.push_back(p); });
    EXPECT_EQ(near, (std::vector<BoardPoint>{{4, 4}, {5, 4}, {4, 5}}));
    // Four in the last column of 6 by 6 and one more beyond the edge is no five.
    cGameArray board = cGameArray::CreateFrom(
        Sized(6, {{6, 3, 'x'}, {6, 4, 'x'}, {6, 5, 'x'}, {6, 6, 'x'}}), Side::X);
    EXPECT_EQ(board.Winner(), 'n');
    EXPECT_FALSE(board.PlaceStone({6, 7}));
    EXPECT_FALSE(board.PlaceStone({7, 6}));
    EXPECT_TRUE(board.PlaceStone({6, 2}));
    EXPECT_EQ(board.Winner(), 'x');
    EXPECT_EQ(board.CountStones(' '), 6 * 6 - 5);
}
