// What a position threatens, for a board that shows it: each side's five
// points (where its stone completes five) and four moves (where its stone
// makes a four), the proven win of the side to move, and the other side's
// were the side to move to pass (the win it must stop), as ProvenWin
// answers them.
#pragma once

#include <array>
#include <vector>

#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "solver/ProvenWin.h"

namespace fiverow {

struct ThreatMap {
    std::array<std::vector<BoardPoint>, 2> Fives; // by side: x, then o; in scan order
    std::array<std::vector<BoardPoint>, 2> Fours;
    WinAnswer Win;    // the side to move's win (by fours, else by threats)
    WinAnswer Threat; // the other side's, were the side to move to pass
};

// Under rule: its five points (exact fives where six does not win), and its wins.
ThreatMap MapThreats(const TBoardCells& cells, Side toMove, Rule rule = Rule::Freestyle);

} // namespace fiverow
