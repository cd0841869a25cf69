// The time a decision may take when a manager says how much time there is:
// the engine's own budget, lowered to 90% of the time for the turn and to a
// fifth of the time left in the match, where either is given and positive.
#pragma once

#include <cstdint>

namespace fiverow {

// The share of the turn's time a decision may take, in tenths.
constexpr int64_t TurnShareTenths = 9;
// The part of the time left in the match a decision may take: a fifth.
constexpr int64_t TimeLeftDivisor = 5;

// A time not told, or told as 0 or less, sets no limit.
struct TimeLimits {
    int64_t TurnMs = -1;     // the time for one turn
    int64_t TimeLeftMs = -1; // the time left in the match
};

// The decision's budget in milliseconds under the limits.
int32_t DecisionBudgetMs(const TimeLimits& limits);

} // namespace fiverow
