// The openings of the strong level's matches (bench/openings.txt, made by
// build/fiverow_openings): at least 200, each of two to five stones and
// each once, and balanced: the solver proves no win for either side at the
// review's limits, whoever is to move.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/Review.h"
#include "formats/MoveString.h"
#include "platform/TextFile.h"
#include "solver/ThreatSolver.h"

namespace {
using namespace fiverow;

TEST(MatchOpenings, ManyVariedAndBalanced) {
    const Result<std::string> text =
        platform::ReadWholeFile(std::string(FIVEROW_SOURCE_DIR) + "/bench/openings.txt");
    ASSERT_TRUE(text);
    const RecordsRead read = ReadMoveStrings(*text, {.Size = 15});
    EXPECT_GE(read.Games.size(), 200u);
    std::set<std::string> seen;
    for (const GameRead& g : read.Games) {
        ASSERT_TRUE(g.Game) << "opening " << g.Index;
        const size_t stones = g.Game->Moves.size();
        EXPECT_GE(stones, 2u) << "opening " << g.Index;
        EXPECT_LE(stones, 5u) << "opening " << g.Index;
        const Result<std::string> moves = WriteMoveString(*g.Game);
        ASSERT_TRUE(moves);
        EXPECT_TRUE(seen.insert(*moves).second) << "opening " << g.Index << " twice: " << *moves;
        ThreatSolver solver(BoardAfter(*g.Game, stones), ReviewLimits);
        for (const Side side : {Side::X, Side::O})
            EXPECT_EQ(solver.Win(side).Outcome, WinAnswer::Result::None)
                << "opening " << g.Index << " (" << *moves << "): " << Symbol(side) << " to move";
    }
}

} // namespace
