#include "engine/TimeControl.h"

#include <algorithm>

#include "engine/UJudge.h"

namespace fiverow {

int32_t DecisionBudgetMs(const TimeLimits& limits) {
    int64_t budget = TimeBudgetMs;
    // The turn's share, rounded down, without overflow for any value.
    const int64_t turn = limits.TurnMs;
    if (turn > 0)
        budget = std::min(budget, turn / 10 * TurnShareTenths + turn % 10 * TurnShareTenths / 10);
    if (limits.TimeLeftMs > 0) budget = std::min(budget, limits.TimeLeftMs / TimeLeftDivisor);
    return static_cast<int32_t>(budget);
}

} // namespace fiverow
