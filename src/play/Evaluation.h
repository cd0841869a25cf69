// The strong level's value of a quiet position for the side to move: the
// worths of both sides' free points, summed by the board (ThreatBoard.h)
// from the table of worths the level hands it, the side to move's counted
// more, for it plays next; or, where the level has learned values for the
// rule, the sums of those (LearnedValues.h) and their tempo.
#pragma once

#include <cstdint>

#include "play/LearnedValues.h"
#include "play/Weights.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

// The value of a won game, less the plies to the five; values beyond
// WinBound tell a proven win or loss.
constexpr int32_t WinValue = 30000;
constexpr int32_t WinBound = WinValue - 1000;

// The worth of a free point to a side by the code of its four patterns, as
// weights weigh it: the table a board of the level sums.
ThreatBoard::WorthTable PointWorths(const Weights& weights);

// board: made with the table of weights' worths, and with values' table
// where values are given.
int32_t Evaluate(const ThreatBoard& board, const Weights& weights,
                 const LearnedValues* values = nullptr);

} // namespace fiverow
