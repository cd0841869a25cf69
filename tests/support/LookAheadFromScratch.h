// The line look-ahead the literal way, for tests and the differential fuzz
// target: every ply's judge is built from scratch on its own copy of the
// cells, as the engine's rules describe it, and told to the observer as the
// decision's look-ahead tells it. The engine plays and takes back stones on
// one board instead; the two must play and end every line alike.
#pragma once

#include <cstdint>

#include "engine/SearchObserver.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "platform/Random.h"

namespace fiverow {

// side's stone played at point on cells, then greedy replies for depth plies.
MoveRecord LookAheadFromScratch(const TBoardCells& cells, Side side, BoardPoint point,
                                int32_t depth, platform::RandomSource& random,
                                SearchObserver* observer = nullptr);

} // namespace fiverow
