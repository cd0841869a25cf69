// Boards from 5 by 5 to 22 by 22: the same rules with 20 read as the board's
// size. Every answer below is worked out by hand from the rules.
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
    // Column n/4 + a whole (n/2) r1, row n/4 + a whole (n/2) r2 (1-based).
    struct Case {
        int32_t size;
        double r1, r2;
        const char* answer;
    } cases[] = {
        {5, 0.0, 0.0, "0,0"},        {5, 0.99, 0.5, "1,1"},  {6, 0.999, 0.0, "2,0"},
        {15, 0.5, 0.25, "5,3"},      {20, 0.5, 0.25, "9,6"}, {20, 0.99999, 0.0, "13,4"},
        {22, 0.999, 0.999, "14,14"},
    };
    for (const Case& c : cases) {
        FixedDraws draws({c.r1, c.r2});
        platform::FrozenClock clock;
        const Decision d = Decide(Sized(c.size, {}), Side::X, {.Clock = &clock, .Random = &draws});
        EXPECT_EQ(FormatAnswer(d.Answer), c.answer)
            << c.size << " by " << c.size << ", draws " << c.r1 << ", " << c.r2;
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
