// What a position threatens, for a board that shows it: each side's five
// points (where its stone completes five) and four moves (where its stone
// makes a four), the win by fours of the side to move, and the other side's
// win by fours were the side to move to pass (the win it must stop).
#pragma once

#include <array>
#include <vector>

#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

struct ThreatMap {
    std::array<std::vector<BoardPoint>, 2> Fives; // by side: x, then o; in scan order
    std::array<std::vector<BoardPoint>, 2> Fours;
    WinAnswer Win;    // the side to move's win by fours
    WinAnswer Threat; // the other side's, were the side to move to pass
};

// The limits of the map's searches, and of the threats --explain tells: the
// review's, so that a board's view answers at once and says what the review
// says.
constexpr ThreatLimits MapLimits{.Fours = 20, .Threats = 4, .Nodes = 2000};

ThreatMap MapThreats(const TBoardCells& cells, Side toMove, ThreatLimits limits = MapLimits);

} // namespace fiverow
