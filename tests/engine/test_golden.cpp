// The golden corpus: thousands of positions of every kind with the full
// decision's answer and the greedy judge's Best as the first, straightforward
// engine computed them. Any change to how the engine computes must leave every one unchanged.
#include <gtest/gtest.h>

#include <cstdio>

#include "Fixtures.h"
#include "engine/Decision.h"
#include "formats/PositionFile.h"

namespace {
// "best=X,Y,Total,Attack,Defence,S" with '_' for a blank symbol.
bool ParseBest(const std::string& extra, MoveRecord& best) {
    char symbol = 0;
    if (std::sscanf(extra.c_str(), "best=%d,%d,%d,%d,%d,%c", &best.X, &best.Y, &best.Total,
                    &best.Attack, &best.Defence, &symbol) != 6)
        return false;
    best.Symbol = symbol == '_' ? ' ' : symbol;
    return true;
}
} // namespace

TEST(Golden, EveryPositionKeepsItsAnswerAndBest) {
    const std::string text = ReadFile(std::string(FIVEROW_SOURCE_DIR) + "/tests/data/golden.txt");
    const auto read = ParsePositions(text, "golden.txt");
    ASSERT_TRUE(read) << read.Error();
    ASSERT_GE(read.Value().size(), 5000u);
    platform::FrozenClock clock;
    size_t mismatches = 0;
    for (const PositionBlock& p : read.Value()) {
        MoveRecord expectedBest;
        ASSERT_TRUE(ParseBest(p.Extra, expectedBest)) << "line " << p.Line;
        const Decision d = Decide(p.Cells, p.Own, {.Clock = &clock});
        const MoveRecord& answer = d.Answer;
        const bool same = d.Best == expectedBest && FormatAnswer(answer) == *p.Expected;
        EXPECT_TRUE(same) << "block at line " << p.Line << ": answer " << FormatAnswer(answer)
                          << " (expected " << *p.Expected << ")";
        if (!same && ++mismatches >= 20) FAIL() << "too many mismatches, stopping";
    }
}
