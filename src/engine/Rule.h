// The rules a game is played under, and the five test of each: which row of
// a side's stones wins.
//
// - Freestyle: five or more in a row win, for both sides.
// - Standard: exactly five in a row win, for both sides; six or more is no
//   win, and the game goes on.
// - Renju: x (black, who moves first) wins with exactly five; o (white) with
//   five or more. Black's forbidden points are the threat solver's
//   (solver/Forbidden.h).
//
// A row is the stones of one side next to each other along one of the four
// lines through a point.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"

namespace fiverow {

enum class Rule : uint8_t { Freestyle, Standard, Renju };

// "freestyle", "standard", "renju".
const char* RuleName(Rule rule);
// A rule by its name, in any case, or nothing.
std::optional<Rule> RuleNamed(std::string_view name);

// Whether a row of length stones of side wins under rule.
constexpr bool RowWins(Rule rule, Side side, int32_t length) {
    const bool exact = rule == Rule::Standard || (rule == Rule::Renju && side == Side::X);
    return exact ? length == 5 : length >= 5;
}

// The length of the row of the stone at point along the line of step (dx,
// dy): 0 where point holds no stone.
int32_t RowThrough(const TBoardCells& cells, BoardPoint point, int32_t dx, int32_t dy);

// Whether the stone at point stands in a winning row under rule.
bool WinsThrough(const TBoardCells& cells, BoardPoint point, Rule rule);

// The side with a winning row on cells under rule, or nothing.
std::optional<Side> WinnerUnder(const TBoardCells& cells, Rule rule);

// The four lines through a point, as steps.
inline constexpr int32_t LineSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

} // namespace fiverow
