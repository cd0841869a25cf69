// Any bytes as a position file, and the decision on the first positions read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Decision.h"
#include "FuzzSupport.h"
#include "Positions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PositionsRead read =
        ParsePositions(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (read.Ok != read.Error.empty()) __builtin_trap();
    platform::FrozenClock clock;
    FixedRandom random;
    for (size_t i = 0; i < read.Positions.size() && i < 3; ++i) {
        const Position& p = read.Positions[i];
        const cJudge judge(p.Cells, p.Own, OtherSymbol(p.Own), random);
        (void)FormatAnswer(judge.ChooseMove(DecisionDepth, {&clock, TimeBudgetMs}));
    }
    return 0;
}
