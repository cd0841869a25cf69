// The one way into a decision: its settings and what it tells an observer.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/Decision.h"
#include "engine/UPoint.h"

namespace {
const std::vector<Stone> Middle = {{10, 10, 'o'}, {10, 9, 'x'}, {9, 9, 'x'},  {8, 9, 'o'},
                                   {11, 8, 'x'},  {9, 11, 'o'}, {12, 7, 'o'}, {11, 10, 'x'}};
} // namespace

TEST(Decision, GreedyOnlyAnswersTheBestPointAndTheSearchMayDiffer) {
    platform::FrozenClock clock;
    const TBoardCells cells = CellsWith(Middle);
    const Decision greedy = Decide(cells, Side::O, {.Clock = &clock, .LookAhead = false});
    const Decision full = Decide(cells, Side::O, {.Clock = &clock});
    const cJudge judge(cells, Side::O);
    EXPECT_EQ(greedy.Best, judge.Best);
    EXPECT_EQ(greedy.Answer, judge.Best);
    EXPECT_EQ(full.Best, judge.Best);
    EXPECT_EQ(full.Answer, judge.ChooseMove(DecisionDepth, {&clock, TimeBudgetMs}));
}

TEST(Decision, ObserverIsToldEveryPointTheGreedyAnalysisValues) {
    struct Told final : SearchObserver {
        std::vector<BoardPoint> points;
        std::vector<PointValues> values;
        void Valued(BoardPoint p, int32_t attack, int32_t defence) override {
            points.push_back(p);
            values.push_back({attack, defence});
        }
    } told;
    const TBoardCells cells = CellsWith(Middle);
    platform::FrozenClock clock;
    Decide(cells, Side::X, {.Clock = &clock, .Observer = &told});
    // Every free point next to a stone, in scan order, told once (the look-ahead
    // judges tell nothing), with the literal valuation's values.
    std::vector<BoardPoint> expected;
    const cGameArray board = cGameArray::CreateFrom(cells, Side::X);
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            if (board.IsFree({x, y}) && board.HasStoneNear({x, y}, 1)) expected.push_back({x, y});
    ASSERT_EQ(told.points, expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(told.values[i].Attack, cPoint(cells, expected[i], Side::X, true).Value)
            << FormatAnswer(expected[i]);
        EXPECT_EQ(told.values[i].Defence, cPoint(cells, expected[i], Side::O, false).Value)
            << FormatAnswer(expected[i]);
    }
}
