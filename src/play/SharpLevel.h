// The level "sharp": the engine's answer, but for two cases the threat
// solver decides. When the side to move has a win by fours, it plays the
// win's first move. When the opponent has a win by fours (were the side to
// pass) and some move stops every such win, it plays the engine's answer if
// that stops them, else the stopping move with the highest greedy total.
// The solver's searches end at the turn's deadline; a turn of 0 ms is the
// engine's answer at once. It is never the default.
#pragma once

#include "engine/Decision.h"
#include "play/LevelAnswer.h"
#include "play/PlayLimits.h"

namespace fiverow {

LevelAnswer SharpDecision(const TBoardCells& cells, Side own, const PlayLimits& limits = {});

} // namespace fiverow
