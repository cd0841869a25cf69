// The levels that are the engine itself: classic, its decision as it is, and
// beginner, its greedy best point alone. A turn of 0 ms asks for an answer at
// once, which the engine gives without look-ahead.
#pragma once

#include "engine/Decision.h"
#include "play/LevelAnswer.h"
#include "play/PlayLimits.h"

namespace fiverow {

// The engine's settings under the limits: its clock, draws, observer and
// its budget for the turn's time.
DecisionSettings EngineSettings(const PlayLimits& limits, bool lookAhead);

// Whether the engine looks ahead at a level that would: not on a turn of 0 ms.
bool EngineLooksAhead(const PlayLimits& limits, bool lookAhead);

// The engine's answer, with look-ahead (classic) or without (beginner).
LevelAnswer EngineDecision(const TBoardCells& cells, Side own, const PlayLimits& limits,
                           bool lookAhead);

} // namespace fiverow
