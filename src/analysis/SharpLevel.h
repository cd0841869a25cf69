// The level "sharp": the engine's answer, but for two cases the threat
// solver decides. When the side to move has a win by fours, it plays the
// win's first move. When the opponent has a win by fours (were the side to
// pass) and some move stops every such win, it plays the engine's answer if
// that stops them, else the stopping move with the highest greedy total. It
// is never the default: the run and the brain without options play the
// engine alone.
#pragma once

#include <string>

#include "engine/Decision.h"

namespace fiverow {

struct SharpAnswer {
    MoveRecord Answer;
    // Why the answer is not the engine's: "" when it is, else a few words
    // with the points in the protocol's notation.
    std::string Why;
};

SharpAnswer SharpDecision(const TBoardCells& cells, Side own,
                          const DecisionSettings& settings = {});

} // namespace fiverow
