#include <gtest/gtest.h>

#include "Conformance.h"
#include "Fixtures.h"
#include "engine/UJudge.h"
#include "support/LookAheadFromScratch.h"

namespace {
MoveRecord Marker(int32_t attack, int32_t defence) {
    return {-1, -1, 0, attack, defence, ' '};
}

const TBoardCells OpenFourOfX =
    CellsWith({{8, 10, 'x'}, {9, 10, 'x'}, {10, 10, 'x'}, {11, 10, 'x'}, {3, 3, 'o'}, {4, 4, 'o'}});
const TBoardCells OpenFourOfO =
    CellsWith({{8, 10, 'o'}, {9, 10, 'o'}, {10, 10, 'o'}, {11, 10, 'o'}});
const TBoardCells FiveOfO =
    CellsWith({{1, 1, 'o'}, {2, 1, 'o'}, {3, 1, 'o'}, {4, 1, 'o'}, {5, 1, 'o'}, {9, 9, 'x'}});
} // namespace

TEST(LookAhead, DepthZeroOrLessCopiesBest) {
    const cJudge judge(OpenFourOfO, Side::X);
    EXPECT_EQ(judge.LookAhead({1, 1}, 0), judge.Best);
    EXPECT_EQ(judge.LookAhead({1, 1}, -3), judge.Best);
}

TEST(LookAhead, WinMarkersByParity) {
    struct Case {
        const char* name;
        TBoardCells cells;
        BoardPoint point;
        int32_t depth;
        MoveRecord result;
    } cases[] = {
        {"five already on the board, even depth", FiveOfO, {10, 10}, 8, Marker(0, 10000)},
        {"five already on the board, odd depth", FiveOfO, {10, 10}, 7, Marker(10000, 0)},
        {"the candidate completes five", OpenFourOfX, {12, 10}, 8, Marker(10000, 0)},
        {"the first reply completes five", OpenFourOfO, {1, 20}, 8, Marker(0, 10000)},
        {"a pass, then the first reply completes five", OpenFourOfO, {-1, -1}, 8, Marker(0, 10000)},
        {"the candidate on a stone places nothing", OpenFourOfO, {8, 10}, 6, Marker(0, 10000)},
    };
    for (const Case& c : cases) {
        const cJudge judge(c.cells, Side::X);
        const MoveRecord before = judge.Best;
        EXPECT_EQ(judge.LookAhead(c.point, c.depth), c.result) << c.name;
        EXPECT_EQ(judge.Best, before) << c.name;
    }
}

TEST(LookAhead, DepthOneReturnsTheReplyJudgesBest) {
    const cJudge judge(OpenFourOfX, Side::X);
    // The candidate's five is not tested at depth 1: the reply judge's Best comes back.
    TBoardCells after = OpenFourOfX;
    after.At(12, 10) = 'x';
    EXPECT_EQ(judge.LookAhead({12, 10}, 1), cJudge(after, Side::O).Best);
    // No stone for the point (-1, -1): the reply judge sees the unchanged board.
    EXPECT_EQ(judge.LookAhead({-1, -1}, 1), cJudge(OpenFourOfX, Side::O).Best);
}

TEST(LookAhead, EvenDepthEndsWithTheOwnSidesBest) {
    const TBoardCells cells = CellsWith({{10, 10, 'o'}, {11, 11, 'x'}});
    const cJudge judge(cells, Side::X);
    const MoveRecord result = judge.LookAhead({9, 9}, 2);
    // Ply 1: x at (9,9); ply 2: o's greedy best; then x's judge.
    TBoardCells ply1 = cells;
    ply1.At(9, 9) = 'x';
    const cJudge reply(ply1, Side::O);
    TBoardCells ply2 = ply1;
    ply2.At(reply.Best.X, reply.Best.Y) = 'o';
    EXPECT_EQ(result, cJudge(ply2, Side::X).Best);
    EXPECT_EQ(result.Symbol, 'x');
}

TEST(LookAhead, ObserverIsToldEachFiveWithItsPly) {
    // o has an open four: whatever x plays elsewhere, o completes five at ply 2.
    const TBoardCells cells =
        CellsWith({{8, 10, 'o'}, {9, 10, 'o'}, {10, 10, 'o'}, {11, 10, 'o'}, {1, 20, 'x'}});
    cJudge judge(cells, Side::X);
    judge.Best.Total = 0; // force the search on this board
    struct Lines final : SearchObserver {
        std::vector<std::pair<int32_t, Side>> fives;
        void Five(int32_t ply, Side side) override { fives.push_back({ply, side}); }
    } observer;
    platform::FrozenClock clock;
    judge.ChooseMove(8, {&clock, TimeBudgetMs, &observer});
    ASSERT_FALSE(observer.fives.empty());
    for (const auto& [ply, side] : observer.fives) {
        EXPECT_EQ(side, Side::O);
        EXPECT_EQ(ply % 2, 0); // o's plies are the even ones
    }
}

TEST(LookAhead, IncrementalRepliesEqualRepliesFromScratch) {
    // The lines the search plays out on the conformance positions, with every
    // reply judge brought up to date, against the same lines built from scratch.
    struct Recorded final : SearchObserver {
        std::vector<std::string> events;
        void Ply(int32_t ply, Side side, BoardPoint point, bool placed) override {
            events.push_back(std::to_string(ply) + Symbol(side) + FormatAnswer(point) +
                             (placed ? "" : "-"));
        }
        void Five(int32_t ply, Side side) override {
            events.push_back("five " + std::string(1, Symbol(side)) + std::to_string(ply));
        }
        void LineEnd(int32_t ply, const MoveRecord& best) override {
            events.push_back("end " + std::to_string(ply) + " " + FormatAnswer(best));
        }
    };
    const auto& read = ConformancePositions();
    ASSERT_TRUE(read) << read.Error();
    for (size_t i = 0; i < read.Value().size(); i += 7) {
        const PositionBlock& p = read.Value()[i];
        const cJudge judge(p.Cells, p.Own);
        const CandidateTable table = judge.FillCandidates();
        for (int32_t slot = 0; slot < ExaminedCandidates; ++slot) {
            const BoardPoint point{table[slot].X, table[slot].Y};
            Recorded fast, scratch;
            const MoveRecord a = judge.LookAhead(point, judge.DepthFor(8), &fast);
            platform::FixedRandom random;
            const MoveRecord b =
                LookAheadFromScratch(p.Cells, p.Own, point, judge.DepthFor(8), random, &scratch);
            EXPECT_EQ(a, b) << "block at line " << p.Line << ", candidate " << slot + 1;
            EXPECT_EQ(fast.events, scratch.events)
                << "block at line " << p.Line << ", candidate " << slot + 1;
        }
    }
}
