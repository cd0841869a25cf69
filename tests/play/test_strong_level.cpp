// The strong level on the positions of the fixture games and on boards made
// for a case: it plays its five and its win by fours, it stops the
// opponent's five, four and open three, it finds a move that holds against a
// win by threats where one exists, it answers on a board with one free point
// of every size, in time on a clock that runs fast, and the same move at a
// fixed depth, telling each depth it finishes.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "Fixtures.h"
#include "formats/GameRecord.h"
#include "formats/RecordFile.h"
#include "play/Level.h"
#include "play/StrongLevel.h"
#include "solver/Forbidden.h"
#include "solver/ThreatBoard.h"
#include "solver/ThreatSolver.h"

namespace {

// Every position of the fixture games for which wanted holds, with its name.
void EachFixturePosition(
    const std::function<void(const TBoardCells&, Side, const std::string&)>& visit) {
    for (const char* file : {"match-self15.sgf", "match-rand15.sgf", "match-self20.sgf"}) {
        const Result<RecordsRead> read =
            ReadRecordFile(std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/" + file, {});
        ASSERT_TRUE(read) << file;
        for (const GameRead& g : read->Games)
            for (size_t k = 1; k < g.Game->Moves.size(); ++k)
                visit(BoardAfter(*g.Game, k), SideAfter(*g.Game, k),
                      std::string(file) + " game " + std::to_string(g.Index) + " after " +
                          std::to_string(k));
    }
}

BoardPoint PointOf(const LevelAnswer& a) {
    return {a.Move.X, a.Move.Y};
}

TBoardCells Played(TBoardCells cells, BoardPoint p, Side side) {
    cells.At(p.X, p.Y) = Symbol(side);
    return cells;
}

// A quick search: the root's solver and two plies.
const PlayLimits Quick{.Depth = 2};

TEST(StrongLevel, PlaysItsFiveAndKeepsItsWinByFours) {
    size_t fives = 0, wins = 0;
    EachFixturePosition([&](const TBoardCells& cells, Side own, const std::string& name) {
        if (FiveOwner(cells)) return;
        const ThreatBoard board(cells, Rule::Freestyle, own);
        const bool five = board.Count(own, PointThreat::Five) > 0;
        ThreatSolver solver(cells);
        if (!five && !solver.WinByFours(own).IsWin()) return;
        const LevelAnswer a = StrongDecision(cells, own, Quick);
        const TBoardCells after = Played(cells, PointOf(a), own);
        EXPECT_EQ(a.Known, LevelAnswer::Outcome::Win) << name;
        if (five) {
            ++fives;
            EXPECT_EQ(FiveOwner(after), own) << name;
        } else {
            ++wins;
            EXPECT_TRUE(FiveOwner(after) == own || ThreatSolver(after).LostByFours(~own)) << name;
        }
    });
    EXPECT_GT(fives, 0u);
    EXPECT_GT(wins, 0u);
}

TEST(StrongLevel, StopsAFiveAFourAndAnOpenThree) {
    size_t fives = 0, threes = 0;
    EachFixturePosition([&](const TBoardCells& cells, Side own, const std::string& name) {
        if (FiveOwner(cells)) return;
        const ThreatBoard board(cells, Rule::Freestyle, own);
        const Side other = ~own;
        if (board.Count(own, PointThreat::Five) > 0) return;
        if (board.Count(other, PointThreat::Five) == 1) {
            // His four: its five point is taken.
            ++fives;
            const LevelAnswer a = StrongDecision(cells, own, Quick);
            EXPECT_EQ(ThreatBoard::CellOf(PointOf(a)), board.FindThreat(other, PointThreat::Five))
                << name;
        } else if (board.Count(other, PointThreat::Five) == 0 &&
                   board.Count(other, PointThreat::OpenFour) > 0 &&
                   board.Count(own, PointThreat::Four) + board.Count(own, PointThreat::FourThree) +
                           board.Count(own, PointThreat::OpenFour) ==
                       0) {
            // His open three (or a point of two fours), and no four to answer
            // with: after the move he has no open four to make.
            ++threes;
            const LevelAnswer a = StrongDecision(cells, own, Quick);
            const ThreatBoard after(Played(cells, PointOf(a), own), Rule::Freestyle, other);
            EXPECT_TRUE(after.Count(other, PointThreat::OpenFour) == 0 ||
                        a.Known == LevelAnswer::Outcome::Loss)
                << name;
        }
    });
    EXPECT_GT(fives, 0u);
    EXPECT_GT(threes, 0u);
}

TEST(StrongLevel, FindsAMoveThatHoldsAgainstAWinByThreats) {
    size_t held = 0;
    EachFixturePosition([&](const TBoardCells& cells, Side own, const std::string& name) {
        if (FiveOwner(cells) || held >= 6) return;
        const ThreatBoard board(cells, Rule::Freestyle, own);
        if (board.Count(~own, PointThreat::Five) > 0 || board.Count(own, PointThreat::Five) > 0)
            return;
        ThreatSolver solver(cells, {.Fours = 20, .Threats = 8, .Nodes = 20000});
        if (!solver.WinByThreats(~own).IsWin()) return;
        if (solver.Win(own).Outcome != WinAnswer::Result::None) return;
        if (solver.Defend(own, WinKind::Threats).Outcome != DefenceAnswer::Result::Holds) return;
        ++held;
        const LevelAnswer a = StrongDecision(cells, own, Quick);
        EXPECT_FALSE(solver.WinAfter(PointOf(a), own).IsWin()) << name;
    });
    EXPECT_GT(held, 0u);
}

TEST(StrongLevel, AnswersTheOneFreePointOfEverySize) {
    for (const int32_t size : {5, 6, 15, 20, 22}) {
        TBoardCells cells = EmptyCells(size);
        for (int32_t y = 1; y <= size; ++y)
            for (int32_t x = 1; x <= size; ++x) cells.At(x, y) = "xxoo"[(x + 2 * y) % 4];
        cells.At(size, size) = ' ';
        ASSERT_FALSE(FiveOwner(cells)) << size;
        for (const Side own : {Side::X, Side::O}) {
            const LevelAnswer a = StrongDecision(cells, own, {.TurnMs = 100});
            EXPECT_EQ(PointOf(a), (BoardPoint{size, size})) << size;
        }
    }
}

TEST(StrongLevel, AnswersWithinTheTurnOnTheClock) {
    const TBoardCells cells = CellsWith({{10, 10, 'x'}, {11, 11, 'o'}, {9, 11, 'x'}, {12, 9, 'o'}});
    for (const int32_t threads : {1, 3})
        for (const int64_t turn : {0, 1, 30, 100, 400}) {
            RunningClock clock;
            const LevelAnswer a = StrongDecision(
                cells, Side::X, {.Clock = &clock, .TurnMs = turn, .Threads = threads});
            const std::string name =
                std::to_string(turn) + " ms, " + std::to_string(threads) + " threads";
            EXPECT_LE(clock.Now, std::max<int64_t>(turn, 1) + 1) << name;
            EXPECT_GE(a.Depth, 1) << name << ": a search of its own, not nothing";
            EXPECT_EQ(cells.At(a.Move.X, a.Move.Y), ' ') << name;
            EXPECT_EQ(a.Threads, threads) << name;
        }
}

TEST(StrongLevel, TheSameMoveAtAFixedDepthOrNodes) {
    const TBoardCells first = CellsWith({{10, 10, 'x'}, {11, 11, 'o'}, {9, 11, 'x'}});
    const TBoardCells second =
        CellsWith({{10, 10, 'x'}, {11, 11, 'o'}, {9, 11, 'x'}, {12, 12, 'o'}, {8, 12, 'x'}});
    for (const PlayLimits& limits : {PlayLimits{.Depth = 5}, PlayLimits{.Nodes = 30000}}) {
        StrongPlayer fresh, used;
        used.Decide(first, Side::O, limits);
        const LevelAnswer a = fresh.Decide(second, Side::O, limits);
        const LevelAnswer b = used.Decide(second, Side::O, limits);
        EXPECT_EQ(PointOf(a), PointOf(b));
        EXPECT_EQ(a.Nodes, b.Nodes);
        EXPECT_EQ(a.Line, b.Line);
        EXPECT_EQ(a.Score, b.Score);
        // Asked for threads, it still searches on one, and so repeats.
        PlayLimits threaded = limits;
        threaded.Threads = 4;
        const LevelAnswer c = StrongPlayer().Decide(second, Side::O, threaded);
        EXPECT_EQ(c.Threads, 1);
        EXPECT_EQ(PointOf(c), PointOf(a));
        EXPECT_EQ(c.Nodes, a.Nodes);
        EXPECT_EQ(c.Line, a.Line);
    }
}

// Against an open four every move loses: the level knows it, with the
// opponent's five after the end it takes.
TEST(StrongLevel, KnowsItIsLostAgainstAnOpenFour) {
    const TBoardCells cells = CellsWith({{6, 8, 'o'},
                                         {7, 8, 'o'},
                                         {8, 8, 'o'},
                                         {9, 8, 'o'},
                                         {6, 6, 'x'},
                                         {7, 6, 'x'},
                                         {12, 12, 'x'}});
    const LevelAnswer a = StrongDecision(cells, Side::X, Quick);
    EXPECT_EQ(a.Known, LevelAnswer::Outcome::Loss);
    ASSERT_TRUE(a.Proof && a.ProofAfter);
    const std::vector<BoardPoint> ends{{5, 8}, {10, 8}};
    EXPECT_NE(std::find(ends.begin(), ends.end(), *a.ProofAfter), ends.end());
    ASSERT_EQ(a.Proof->Line.size(), 1u);
    EXPECT_NE(a.Proof->Line.front(), *a.ProofAfter);
    EXPECT_NE(std::find(ends.begin(), ends.end(), a.Proof->Line.front()), ends.end());
}

// Each depth as it is finished, in order; the last told is the answer's.
TEST(StrongLevel, TellsEachDepthItFinishes) {
    struct Told final : ProgressListener {
        std::vector<SearchProgress> Depths;
        void DepthDone(const SearchProgress& p) override { Depths.push_back(p); }
    } told;
    const TBoardCells cells =
        CellsWith({{10, 10, 'x'}, {11, 11, 'o'}, {9, 11, 'x'}, {12, 12, 'o'}, {8, 12, 'x'}});
    const LevelAnswer a = StrongDecision(cells, Side::O, {.Depth = 5, .Progress = &told});
    ASSERT_EQ(told.Depths.size(), 5u);
    for (size_t i = 0; i < told.Depths.size(); ++i) {
        EXPECT_EQ(told.Depths[i].Depth, static_cast<int32_t>(i + 1));
        ASSERT_FALSE(told.Depths[i].Line.empty()) << "depth " << i + 1;
        if (i > 0) {
            EXPECT_GT(told.Depths[i].Nodes, told.Depths[i - 1].Nodes);
        }
    }
    EXPECT_EQ(told.Depths.back().Line, a.Line);
    EXPECT_EQ(told.Depths.back().Score, a.Score);
    EXPECT_EQ(told.Depths.back().Line.front(), PointOf(a));
    EXPECT_LE(told.Depths.back().Nodes, a.Nodes);
}

TEST(StrongLevel, PlaysByTheRuleOfTheGame) {
    // Each row: a position, the side to move, the rule, and the move the
    // rule asks for (or a move it must not be).
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Side toMove;
        Rule rule;
        BoardPoint move;
        bool played; // true: this move; false: any move but this
    };
    // x's double four at e5 (a row and a column of three through it).
    const std::vector<std::string> doubleFour = {
        ".........", ".........", ".........", ".........", "..xx.x...",
        "....x....", "....x..o.", ".o..x..o.", "o.....o..",
    };
    // x's six at e5; o's four up column i, whose five point is i5.
    const std::vector<std::string> six = {
        "........o", "........o", "........o", "........o", "xxxx.x...",
        ".........", ".........", ".........", ".........",
    };
    // The same, with o's four whose five point is e5.
    const std::vector<std::string> blocked = {
        ".........", ".........", ".........", ".........", "..xx.x...",
        "...ox....", "..o.x..o.", ".o..x..o.", "o.....o..",
    };
    const std::vector<Case> cases = {
        {"freestyle: the double four wins", doubleFour, Side::X, Rule::Freestyle, {5, 5}, true},
        {"freestyle: o's five point taken", blocked, Side::X, Rule::Freestyle, {5, 5}, true},
        {"renju: o's five point is forbidden for x", blocked, Side::X, Rule::Renju, {5, 5}, false},
        {"renju: the double four is forbidden", doubleFour, Side::X, Rule::Renju, {5, 5}, false},
        {"freestyle: the six is a five", six, Side::X, Rule::Freestyle, {5, 5}, true},
        {"standard: the six is none, the five point is stopped",
         six,
         Side::X,
         Rule::Standard,
         {9, 5},
         true},
        {"renju: the same for black", six, Side::X, Rule::Renju, {9, 5}, true},
    };
    for (const Case& c : cases) {
        const TBoardCells cells = DrawnCells(c.rows);
        PlayLimits limits = Quick;
        limits.Played = c.rule;
        const BoardPoint got = PointOf(StrongDecision(cells, c.toMove, limits));
        if (c.played) {
            EXPECT_EQ(got, c.move) << c.name;
        } else {
            EXPECT_NE(got, c.move) << c.name;
        }
    }
}

TEST(StrongLevel, NeverPlaysAForbiddenPoint) {
    // Black's move under renju on random positions with many black stones
    // near the middle: never a forbidden point, always a free one.
    std::mt19937 random(4);
    int32_t withForbidden = 0;
    for (int32_t game = 0; game < 60; ++game) {
        TBoardCells board = EmptyCells(15);
        for (int32_t i = 0; i < 24; ++i) {
            const int32_t x = 4 + static_cast<int32_t>(random() % 8);
            const int32_t y = 4 + static_cast<int32_t>(random() % 8);
            board.At(x, y) = random() % 3 == 0 ? 'o' : 'x';
        }
        if (WinnerUnder(board, Rule::Renju)) continue;
        withForbidden += !ForbiddenPoints(board).empty();
        const LevelAnswer a = StrongDecision(board, Side::X, {.Depth = 1, .Played = Rule::Renju});
        const BoardPoint p = PointOf(a);
        const std::string name = "game " + std::to_string(game);
        ASSERT_FALSE(SideOfSymbol(board.At(p.X, p.Y))) << name;
        EXPECT_EQ(ForbiddenAt(board, p), ForbiddenKind::None) << name;
    }
    EXPECT_GT(withForbidden, 20) << "too few positions with a forbidden point to check anything";
}

TEST(StrongLevel, IsOfferedByName) {
    EXPECT_EQ(LevelNamed("strong"), Level::Strong);
    EXPECT_EQ(LevelName(Level::Strong), std::string("strong"));
    const LevelAnswer a = PlayAtLevel(EmptyCells(15), Side::X, Level::Strong, {.Depth = 1});
    EXPECT_EQ(PointOf(a), (BoardPoint{8, 8}));
}

} // namespace
