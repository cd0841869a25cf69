#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/UJudge.h"

TEST(Judge, TellingResults) {
    struct Case {
        const char* name;
        std::vector<Stone> stones;
        MoveRecord best;
    } cases[] = {
        // clang-format off
        {"one o in open space: the last of eight equal neighbours", {{10, 10, 'o'}},
         {11, 11, 194, 82, 112, 'x'}},
        {"one o in the corner", {{1, 1, 'o'}}, {2, 2, 110, 45, 65, 'x'}},
        {"an open three of o is blocked at the later end",
         {{8, 10, 'o'}, {9, 10, 'o'}, {10, 10, 'o'}, {9, 11, 'x'}, {10, 12, 'x'}},
         {11, 10, 2451, 82, 2369, 'x'}},
        {"an open four of o", {{8, 10, 'o'}, {9, 10, 'o'}, {10, 10, 'o'}, {11, 10, 'o'},
                               {5, 5, 'x'}, {6, 6, 'x'}, {7, 7, 'x'}},
         {7, 10, 68641, 92, 68549, 'x'}},
        {"open fours of both sides: the own five",
         {{8, 10, 'x'}, {9, 10, 'x'}, {10, 10, 'x'}, {11, 10, 'x'},
          {5, 5, 'o'}, {6, 6, 'o'}, {7, 7, 'o'}, {8, 8, 'o'}},
         {7, 10, 137141, 137049, 92, 'x'}},
        // clang-format on
    };
    for (const Case& c : cases) {
        const cJudge judge(CellsWith(c.stones), Side::X);
        EXPECT_EQ(judge.Best, c.best) << c.name;
        EXPECT_EQ(judge.AttackValue({c.best.X, c.best.Y}), c.best.Attack) << c.name;
    }
}

TEST(Judge, OpeningOnAnEmptyBoardComesFromTheDraws) {
    FixedDraws draws({0.05, 0.999});
    const cJudge judge(CellsWith({{3, 3, 'X'}}), Side::X, draws); // 'X' is no stone
    EXPECT_EQ(judge.Best, (MoveRecord{5, 14, 0, 0, 0, ' '}));
    EXPECT_EQ(draws.reseeds, 1);

    FixedDraws low({0.0, 0.0});
    EXPECT_EQ(cJudge(CellsWith({}), Side::O, low).Best, (MoveRecord{5, 5, 0, 0, 0, ' '}));
    FixedDraws high({0.99999, 0.99999});
    EXPECT_EQ(cJudge(CellsWith({}), Side::O, high).Best, (MoveRecord{14, 14, 0, 0, 0, ' '}));
}

TEST(Judge, FullBoardLeavesBestFresh) {
    const TBoardCells full = NoFiveStones(BoardSize * BoardSize);
    ASSERT_EQ(cGameArray::CreateFrom(full, Side::X).Winner(), 'n');
    EXPECT_EQ(cJudge(full, Side::X).Best, MoveRecord{});
}

TEST(Judge, CallerCellsUnchangedAndBestIsNeverNegative) {
    const TBoardCells cells = CellsWith({{1, 1, 'o'}, {2, 1, 'o'}, {1, 2, 'o'}, {20, 20, 'x'}});
    const TBoardCells before = cells;
    const cJudge judge(cells, Side::X);
    EXPECT_EQ(cells, before);
    EXPECT_EQ(judge.Board().Cells, before);
    EXPECT_GE(judge.Best.Total, 0);
    EXPECT_EQ(judge.Best.Total, judge.Best.Attack + judge.Best.Defence);
}
