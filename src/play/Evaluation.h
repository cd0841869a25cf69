// The strong level's value of a quiet position for the side to move: the
// worths of both sides' free points (PatternBoard.h), the side to move's
// counted more, for it plays next.
#pragma once

#include <cstdint>

#include "play/PatternBoard.h"

namespace fiverow {

// The value of a won game, less the plies to the five; values beyond
// WinBound tell a proven win or loss.
constexpr int32_t WinValue = 30000;
constexpr int32_t WinBound = WinValue - 1000;

int32_t Evaluate(const PatternBoard& board, const Weights& weights);

} // namespace fiverow
