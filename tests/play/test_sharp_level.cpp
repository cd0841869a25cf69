// The level sharp on every position of the fixture games: a win by fours is
// played, the opponent's is stopped when a move can, and otherwise the answer
// is the engine's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "formats/GameRecord.h"
#include "formats/RecordFile.h"
#include "play/SharpLevel.h"
#include "solver/ThreatSolver.h"
#include "wasm/WebApi.h"

namespace {

TEST(SharpLevel, WinsByFoursPlayedAndStoppedElseTheEnginesAnswer) {
    size_t wins = 0, stops = 0, same = 0;
    for (const char* file : {"match-self15.sgf", "match-rand15.sgf", "match-rand20.sgf"}) {
        const Result<RecordsRead> read =
            ReadRecordFile(std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/" + file, {});
        ASSERT_TRUE(read);
        for (const GameRead& g : read->Games)
            for (size_t k = 0; k < g.Game->Moves.size(); ++k) {
                const TBoardCells cells = BoardAfter(*g.Game, k);
                const Side own = SideAfter(*g.Game, k);
                const std::string name = std::string(file) + " game " + std::to_string(g.Index) +
                                         " after " + std::to_string(k);
                platform::FixedRandom a, b;
                const LevelAnswer sharp = SharpDecision(cells, own, {.Random = &a});
                const MoveRecord classic = Decide(cells, own, {.Random = &b}).Answer;
                const BoardPoint answer{sharp.Move.X, sharp.Move.Y};
                ThreatSolver solver(cells);
                if (solver.WinByFours(own).IsWin()) {
                    // The move keeps the win: the opponent, to move, is lost.
                    ++wins;
                    ThreatSolver after(cells);
                    EXPECT_FALSE(after.WinByFoursAfter(answer, own).IsWin()) << name;
                    TBoardCells played = cells;
                    played.At(answer.X, answer.Y) = Symbol(own);
                    EXPECT_TRUE(FiveOwner(played) == own || ThreatSolver(played).LostByFours(~own))
                        << name;
                } else if (solver.WinByFours(~own).IsWin() &&
                           sharp.Why == LevelAnswer::Reason::StopsWins) {
                    ++stops;
                    EXPECT_EQ(solver.WinByFoursAfter(answer, own).Outcome, WinAnswer::Result::None)
                        << name;
                    EXPECT_NE(solver.WinByFoursAfter({classic.X, classic.Y}, own).Outcome,
                              WinAnswer::Result::None)
                        << name << ": the engine's answer stopped it already";
                } else {
                    ++same;
                    EXPECT_EQ(FormatAnswer(sharp.Move), FormatAnswer(classic)) << name;
                    EXPECT_EQ(sharp.Why, LevelAnswer::Reason::Engine) << name;
                }
            }
    }
    EXPECT_GT(wins, 0u);
    EXPECT_GT(same, 0u);
    RecordProperty("stops", static_cast<int>(stops));
}

TEST(SharpLevel, TheWebModuleOffersIt) {
    const nlohmann::json doc = nlohmann::json::parse(
        DecideJson(Join(RowsOf(CellsWith({{10, 10, 'x'}})), "\n"), "o", "sharp"));
    EXPECT_FALSE(doc.contains("error")) << doc.dump();
    EXPECT_TRUE(doc["answer"].is_array() && doc["answer"].size() == 2) << doc.dump();
    const nlohmann::json bad =
        nlohmann::json::parse(DecideJson(Join(RowsOf(CellsWith({})), "\n"), "x", "hard"));
    EXPECT_EQ(bad["error"], "the level must be \"classic\", \"beginner\", \"sharp\" or \"strong\"");
}

} // namespace

TEST(SharpLevel, KeepsWithinTheTurnOnTheClock) {
    // Every position of the fixture games, on a clock that runs a
    // millisecond a reading: the engine and the solver together keep within
    // a turn of 30 ms. (That a stop ends the solver's searches is the
    // solver's test.)
    for (const char* file : {"match-self15.sgf", "match-rand20.sgf", "match-self20.sgf"}) {
        const Result<RecordsRead> read =
            ReadRecordFile(std::string(FIVEROW_SOURCE_DIR) + "/tests/data/records/" + file, {});
        ASSERT_TRUE(read);
        for (const GameRead& g : read->Games)
            for (size_t k = 1; k < g.Game->Moves.size(); ++k) {
                RunningClock clock;
                platform::FixedRandom draws;
                SharpDecision(BoardAfter(*g.Game, k), SideAfter(*g.Game, k),
                              {.Clock = &clock, .Random = &draws, .TurnMs = 30});
                EXPECT_LE(clock.Now, 30) << file << " game " << g.Index << " after " << k;
            }
    }
}
