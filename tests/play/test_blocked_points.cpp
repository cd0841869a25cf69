// Blocked points, as a GUI marks them: no level takes one for its move, the
// win it would play and the five it would complete included, and where one
// free point is left unblocked that is the move.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "formats/GameRecord.h"
#include "formats/RecordFile.h"
#include "play/Level.h"
#include "solver/ThreatSolver.h"

namespace {

struct Played {
    Level Plays;
    Rule Under;
};

const std::vector<Played> EveryLevel = {{Level::Classic, Rule::Freestyle},
                                        {Level::Beginner, Rule::Freestyle},
                                        {Level::Sharp, Rule::Freestyle},
                                        {Level::Strong, Rule::Freestyle},
                                        {Level::Strong, Rule::Renju}};

LevelAnswer Answer(const TBoardCells& cells, Side own, const Played& p,
                   const CandidateRows& blocked) {
    platform::FrozenClock clock;
    platform::FixedRandom random;
    return PlayAtLevel(cells, own, p.Plays,
                       {.Clock = &clock,
                        .Random = &random,
                        .Nodes = p.Plays == Level::Strong ? 3000u : 0u,
                        .Played = p.Under,
                        .Blocked = blocked});
}

std::string Name(const Played& p) {
    return std::string(LevelName(p.Plays)) + " under " + RuleName(p.Under);
}

TEST(BlockedPoints, NoLevelTakesOneAtTheRoot) {
    const Result<RecordsRead> read = ReadRecordFile(
        std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/match-self15.sgf", {});
    ASSERT_TRUE(read);
    size_t winsBlocked = 0;
    for (const GameRead& g : read->Games) {
        if (g.Index > 2) break;
        for (size_t k = 1; k < g.Game->Moves.size(); k += 3) {
            const TBoardCells cells = BoardAfter(*g.Game, k);
            const Side own = SideAfter(*g.Game, k);
            // The side's win by fours, when it has one: its first move is blocked too.
            CandidateRows blocked{};
            const WinAnswer win = ThreatSolver(cells).WinByFours(own);
            if (win.IsWin()) {
                AddPoint(blocked, win.Win->Line.front());
                ++winsBlocked;
            }
            for (const Played& p : EveryLevel) {
                const std::string name =
                    Name(p) + ", game " + std::to_string(g.Index) + " after " + std::to_string(k);
                const MoveRecord free = Answer(cells, own, p, {}).Move;
                CandidateRows more = blocked;
                AddPoint(more, {free.X, free.Y});
                const MoveRecord move = Answer(cells, own, p, more).Move;
                ASSERT_TRUE(move.X >= 1 && move.X <= cells.Size && move.Y >= 1 &&
                            move.Y <= cells.Size)
                    << name;
                EXPECT_EQ(cells.At(move.X, move.Y), ' ') << name;
                EXPECT_FALSE(HasPoint(more, {move.X, move.Y}))
                    << name << ": " << FormatAnswer(move) << " is blocked";
            }
        }
    }
    EXPECT_GT(winsBlocked, 0u);
}

TEST(BlockedPoints, TheOneFreePointLeftIsTheMove) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        BoardPoint open; // the one point not blocked
    };
    const std::vector<Case> cases = {
        {"an empty board, its corner open", {".....", ".....", ".....", ".....", "....."}, {1, 1}},
        {"far from the stones", {".....", ".....", "..o..", ".....", "....."}, {5, 1}},
        {"beside a five to complete", {"xxxx.", "oo...", "o....", "o....", "....."}, {3, 5}},
    };
    for (const Case& c : cases) {
        const TBoardCells cells = DrawnCells(c.rows);
        CandidateRows blocked{};
        for (int32_t y = 1; y <= cells.Size; ++y)
            for (int32_t x = 1; x <= cells.Size; ++x)
                if (!(BoardPoint{x, y} == c.open)) AddPoint(blocked, {x, y});
        const Side own = StoneCount(cells) % 2 == 0 ? Side::X : Side::O;
        for (const Played& p : EveryLevel) {
            const MoveRecord move = Answer(cells, own, p, blocked).Move;
            EXPECT_EQ(FormatAnswer(move), FormatAnswer(MoveRecord{c.open.X, c.open.Y}))
                << c.name << ", " << Name(p);
        }
    }
}

} // namespace
