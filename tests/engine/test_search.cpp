/*
 * Checks how a move is chosen: candidates are ranked by attack value, the first five are examined
 * by a look-ahead, and the best line decides unless a gate or the clock ends the work sooner. The
 * examination is tested apart from the real search, with a hand-made table, scripted look-ahead
 * results and a scripted clock, so each stopping rule can be set off on its own. The later tests
 * run cJudge on real boards for the strength gate, the depth, the ranking and the opening.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixtures.h"
#include "engine/UJudge.h"

namespace {
// A table whose first five slots hold the points (1,1) to (5,1).
CandidateTable FiveCandidates() {
    CandidateTable table;
    // Every slot is reset first, so the slots after the fifth are empty ones at (-1,-1). The
    // totals 100 down to 96 keep the five in ranked order.
    for (MoveRecord& slot : table) InitMove(slot);
    for (int32_t i = 0; i < 5; ++i) table[i] = {i + 1, 1, 100 - i, 0, 0, ' '};
    return table;
}

// The fallback answer. Its point (9,9) is none of the candidates, so an answer of (9,9) can only
// have come from Best.
const MoveRecord Greedy{9, 9, 300, 200, 100, 'x'};

struct Examined {
    std::vector<BoardPoint> points;
    std::vector<int32_t> depths;
    MoveRecord result;
};

// The examination with look-ahead results given in slot order.
Examined Examine(const CandidateTable& table, const std::vector<MoveRecord>& results,
                 std::vector<int64_t> readings = {0}, int32_t depth = 8) {
    // The clock returns the given readings instead of real time, so the time checks do not depend
    // on the speed of the machine.
    ScriptedClock clock(std::move(readings));
    Examined e;
    e.result = ExamineCandidates(table, depth, Greedy, 0, clock, TimeBudgetMs,
                                 [&](BoardPoint p, int32_t d) {
                                     e.points.push_back(p);
                                     e.depths.push_back(d);
                                     // Results are handed out by call number, whatever the point,
                                     // so a script needs at least as many entries as the
                                     // examination makes calls.
                                     return results[e.points.size() - 1];
                                 });
    return e;
}

// A look-ahead result with only Attack and Defence set. Its point stays (-1,-1), so the
// coordinates of an answer must come from the candidate, not from the line.
MoveRecord Line(int32_t attack, int32_t defence) {
    return {-1, -1, 0, attack, defence, ' '};
}

} // namespace

TEST(Search, ExaminationRules) {
    // Lines are compared by Attack minus Defence, and a later equal one replaces an earlier: 10 -
    // 0, 30 - 20 and 10 - 0 tie, so candidate 4 wins. The examination stops early only when Attack
    // is above 800 and also above Defence. A difference of -10000 can still be chosen, but -10001
    // cannot, and if no line qualifies Best is the answer.
    struct Case {
        const char* name;
        std::vector<MoveRecord> results;
        size_t examined;
        BoardPoint answer;
    } cases[] = {
        // clang-format off
        {"the largest difference wins", {Line(10, 0), Line(50, 0), Line(20, 0), Line(0, 0), Line(5, 5)}, 5, {2, 1}},
        {"equal differences: the later candidate", {Line(10, 0), Line(30, 20), Line(5, 0), Line(10, 0), Line(0, 0)}, 5, {4, 1}},
        {"Attack 800 does not stop", {Line(800, 0), Line(0, 0), Line(0, 0), Line(0, 0), Line(0, 0)}, 5, {1, 1}},
        {"Attack 801 over 800 stops", {Line(801, 800), Line(9000, 0)}, 1, {1, 1}},
        {"Attack 801 over 801 does not", {Line(801, 801), Line(0, 0), Line(0, 0), Line(0, 0), Line(0, 0)}, 5, {5, 1}},
        {"a five for the own side stops", {Line(0, 0), Line(0, 0), Line(10000, 0), Line(20000, 0)}, 3, {3, 1}},
        {"every line lost: the last examined", {Line(0, 10000), Line(0, 10000), Line(0, 10000), Line(0, 10000), Line(0, 10000)}, 5, {5, 1}},
        {"every line below -10000: Best", {Line(0, 10001), Line(0, 10001), Line(0, 10001), Line(0, 10001), Line(0, 10001)}, 5, {9, 9}},
        // clang-format on
    };
    for (const Case& c : cases) {
        const Examined e = Examine(FiveCandidates(), c.results);
        EXPECT_EQ(e.points.size(), c.examined) << c.name;
        EXPECT_EQ((BoardPoint{e.result.X, e.result.Y}), c.answer) << c.name;
        // The fallback comes back as the whole Best record with its totals, while a chosen
        // candidate comes back as a bare point with zeros.
        if (c.answer == BoardPoint{9, 9})
            EXPECT_EQ(e.result, Greedy) << c.name;
        else
            EXPECT_EQ(e.result, (MoveRecord{c.answer.X, c.answer.Y, 0, 0, 0, ' '})) << c.name;
    }
}

TEST(Search, ProjectionAgainstTheBudget) {
    // The limits fit the average time per candidate in whole milliseconds, times the number of
    // candidates including the next. After two, 3201 / 2 = 1600 and 1600 * 3 = 4800 goes on, while
    // 3202 / 2 = 1601 and 1601 * 3 = 4803 stops.
    struct Case {
        int32_t after; // the candidate after which the clock is read
        int64_t elapsed;
        bool goesOn;
    } cases[] = {
        {1, 2400, true}, {1, 2401, false}, {2, 3201, true}, {2, 3202, false},
        {3, 3602, true}, {3, 3603, false}, {4, 3843, true}, {4, 3844, false},
    };
    // All differences are 0 and no Attack is above 800, so only the clock can end these
    // examinations early.
    const std::vector<MoveRecord> results(5, Line(0, 0));
    for (const Case& c : cases) {
        // The checks before the one under test read 0 and so cannot stop the examination; the last
        // reading is the elapsed time that is tested.
        std::vector<int64_t> readings(static_cast<size_t>(c.after - 1), 0);
        readings.push_back(c.elapsed);
        const Examined e = Examine(FiveCandidates(), results, readings);
        if (c.goesOn)
            EXPECT_GT(e.points.size(), static_cast<size_t>(c.after))
                << c.after << ", " << c.elapsed;
        else
            EXPECT_EQ(e.points.size(), static_cast<size_t>(c.after))
                << c.after << ", " << c.elapsed;
    }
}

TEST(Search, StrengthGate) {
    cJudge judge(CellsWith({{10, 10, 'o'}}), Side::X);
    // Best is overwritten to sit just above the gate: a total of 401 is played at once, with a
    // single reading of the clock, and 400 is searched.
    judge.Best = {3, 3, 401, 400, 1, 'x'};
    ScriptedClock clock({0});
    EXPECT_EQ(judge.ChooseMove(8, {&clock, TimeBudgetMs}), judge.Best);
    EXPECT_EQ(clock.Reads(), 1u);

    judge.Best.Total = 400;
    ScriptedClock searching({0});
    const MoveRecord answer = judge.ChooseMove(8, {&searching, TimeBudgetMs});
    EXPECT_GT(searching.Reads(), 1u); // the search ran
    // The search answers one of the five ranked candidates, not the gate's Best,
    // and its record names only the point.
    const CandidateTable table = judge.FillCandidates();
    EXPECT_TRUE(std::any_of(
        table.begin(), table.begin() + ExaminedCandidates,
        [&](const MoveRecord& slot) { return slot.X == answer.X && slot.Y == answer.Y; }))
        << FormatAnswer(answer);
    EXPECT_EQ(answer, (MoveRecord{answer.X, answer.Y, 0, 0, 0, ' '}));
}

TEST(Search, DepthByStoneCount) {
    // The depth falls once the board has more than 60 stones and again after 100. A given depth of
    // 0 is kept up to 60 stones, but beyond that the stone count alone sets the depth. The 399
    // stones leave one free cell on the 20 by 20 board.
    struct Case {
        int32_t stones, depth;
    } cases[] = {{0, 8}, {60, 8}, {61, 6}, {100, 6}, {101, 4}, {399, 4}};
    for (const Case& c : cases) {
        const cJudge judge(NoFiveStones(c.stones), Side::X);
        // Confirms that the built board really holds the wanted number of stones, as the depth is
        // read from that count.
        ASSERT_EQ(judge.Board().CountStones('a'), c.stones);
        EXPECT_EQ(judge.DepthFor(8), c.depth) << c.stones;
        EXPECT_EQ(judge.DepthFor(0), c.stones > 60 ? c.depth : 0) << c.stones;
    }
}

TEST(Search, CandidatesRankedStablyByAttackValue) {
    // One o in open space: eight equal neighbours, ranked in scan order.
    const cJudge judge(CellsWith({{10, 10, 'o'}}), Side::X);
    const CandidateTable table = judge.FillCandidates();
    const BoardPoint order[8] = {{9, 9},   {10, 9}, {11, 9},  {9, 10},
                                 {11, 10}, {9, 11}, {10, 11}, {11, 11}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ((BoardPoint{table[i].X, table[i].Y}), order[i]) << i;
        // The total 82 is 33 + 33 + 16 from the three open directions; the one facing the o scores
        // 10 and, as the fourth, adds nothing.
        EXPECT_EQ(table[i], (MoveRecord{order[i].X, order[i].Y, 82, 0, 0, ' '}));
    }
    // Only cells next to the stone are candidates, so the ninth slot is still empty.
    EXPECT_EQ(table[8], MoveRecord{});
}

TEST(Search, CornerStoneExaminesEmptySlotsThatLoseToBest) {
    const cJudge judge(CellsWith({{1, 1, 'o'}}), Side::X);
    const CandidateTable table = judge.FillCandidates();
    // The corner's three neighbours fill the first three slots; the rest are empty.
    std::vector<BoardPoint> first3;
    for (int i = 0; i < 3; ++i) first3.push_back({table[i].X, table[i].Y});
    // The ranking among the three is not the point here, so they are put back into scan order
    // before the comparison.
    std::sort(first3.begin(), first3.end(),
              [](BoardPoint a, BoardPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    EXPECT_EQ(first3, (std::vector<BoardPoint>{{2, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(table[3], MoveRecord{});
    // The two empty slots get the highest difference, 4, and the later of them wins. Its point is
    // (-1,-1), so the answer must be Best and not the third candidate with its 3.
    const std::vector<MoveRecord> results = {Line(1, 0), Line(2, 0), Line(3, 0), Line(4, 0),
                                             Line(4, 0)};
    ScriptedClock clock({0});
    std::vector<BoardPoint> points;
    const MoveRecord answer =
        ExamineCandidates(table, 8, judge.Best, 0, clock, TimeBudgetMs, [&](BoardPoint p, int32_t) {
            points.push_back(p);
            return results[points.size() - 1];
        });
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[3], (BoardPoint{-1, -1}));
    EXPECT_EQ(points[4], (BoardPoint{-1, -1}));
    EXPECT_EQ(answer, judge.Best);
}

TEST(Search, MoreThan250CandidatesKeepTheHighest) {
    // Stones on every third column of every third row: far more than 250 candidates.
    std::vector<Stone> stones;
    // The stones stand at 2, 5 and so on up to 20 both ways, 49 in all. Each of the other 351
    // cells touches one of them, which is more than the table can hold.
    for (int32_t y = 2; y <= BoardSize; y += 3)
        for (int32_t x = 2; x <= BoardSize; x += 3)
            stones.push_back({x, y, (x + y) % 2 ? 'x' : 'o'});
    const cJudge judge(CellsWith(stones), Side::X);
    // The expected ranking is built independently: all free cells with a stone within one step, in
    // scan order and valued one by one.
    std::vector<MoveRecord> all;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            if (judge.Board().IsFree({x, y}) && judge.Board().HasStoneNear({x, y}, 1))
                all.push_back({x, y, judge.AttackValue({x, y}), 0, 0, ' '});
    ASSERT_GT(all.size(), 250u);
    // The sort must be stable, because cells of equal value keep their scan order in the table,
    // and that also decides which of them are cut off at its end.
    std::stable_sort(all.begin(), all.end(),
                     [](const MoveRecord& a, const MoveRecord& b) { return a.Total > b.Total; });
    const CandidateTable table = judge.FillCandidates();
    for (size_t i = 0; i < table.size(); ++i) ASSERT_EQ(table[i], all[i]) << i;
}

TEST(Search, GivenDepthZeroReachesTheLookAhead) {
    const TBoardCells cells = CellsWith({{10, 10, 'o'}, {11, 10, 'x'}});
    const cJudge judge(cells, Side::X);
    ScriptedClock clock({0});
    // Every look-ahead returns a copy of Best, so the later of equal lines wins.
    const MoveRecord answer = judge.ChooseMove(0, {&clock, TimeBudgetMs});
    const CandidateTable table = judge.FillCandidates();
    // All five lines are equal, so the fifth and last examined candidate, table[4], is the answer.
    EXPECT_EQ(answer, (MoveRecord{table[4].X, table[4].Y, 0, 0, 0, ' '}));
}

TEST(Search, EmptyBoardAnswersTheOpening) {
    // The random draws are passed in, so the opening on an empty board comes out the same in each
    // run.
    FixedDraws draws({0.5, 0.25});
    const cJudge judge(CellsWith({}), Side::X, draws);
    ScriptedClock clock({0});
    EXPECT_EQ(judge.ChooseMove(8, {&clock, TimeBudgetMs}), (MoveRecord{10, 7, 0, 0, 0, ' '}));
}
