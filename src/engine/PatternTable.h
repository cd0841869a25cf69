// Every seven-cell line pattern scored in advance. A pattern is coded two bits
// a cell, cell 0 in the lowest bits, each cell one of four states relative to
// the judged side: free, the side's own stone, the other side's stone, or off
// the board. An entry holds twice the score that the pattern has when chosen
// for a direction (never below 0, since a stretch that scores below 0 never
// displaces the blank start), plus 1 when it is a threat.
#pragma once

#include <array>
#include <cstdint>

namespace fiverow {

enum CellState : uint8_t { StateFree = 0, StateOwn = 1, StateOther = 2, StateOff = 3 };

constexpr int PatternCodes = 1 << 14;
using PatternWorths = std::array<int32_t, PatternCodes>;

constexpr int32_t WorthScore(int32_t worth) {
    return worth >> 1;
}
constexpr bool WorthThreat(int32_t worth) {
    return (worth & 1) != 0;
}

// The own side as Player, attacking; off-board cells read as the other side.
extern const PatternWorths AttackWorths;
// The other side as Player, defending; off-board cells read as the own side.
extern const PatternWorths DefenceWorths;

} // namespace fiverow
