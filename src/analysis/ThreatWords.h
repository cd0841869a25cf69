// Points, lines and forced wins told as players tell them: "h8", columns
// from a and rows from 1 at the bottom, on every size; "x wins by fours in 3:
// h8 (g7) j10 (k11) l12". The protocol's 0-based "7,7", counted from the top, on request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

enum class Notation { Players, Protocol };

// One point: "h8", or "7,7" in the protocol's notation.
std::string PointName(BoardPoint point, int32_t size, Notation notation = Notation::Players);

// The points in order, separated by spaces.
std::string LineText(const std::vector<BoardPoint>& line, int32_t size,
                     Notation notation = Notation::Players);

// "x wins by fours in 3: h8 (g7) j10 (k11) l12": the side's moves to five,
// with the opponent's reply in parentheses where it was his only move (the
// point that stops a four); "by threats" for a win with threes, whose
// replies are the opponent's choice and are left out.
std::string WinSentence(Side side, const ForcedWin& win, int32_t size,
                        Notation notation = Notation::Players);

// What a move that holds against side's win says, as far as the solver
// searched: "g12 leaves o no win by threats within 4 moves nor by fours
// within 20 (searched, not proven to hold)" (the limits' lengths, in the
// side's moves): the search found no win, which proves nothing.
std::string HoldSentence(BoardPoint held, Side side, const ThreatLimits& limits, int32_t size,
                         Notation notation = Notation::Players);

// What a position holds for the side to move, in a player's words, a line
// each: the opponent's four ("o has a four at h8: x must take it"), the side's
// forced win ("x wins by fours in 3: h8 (g7) j10 (k11) l12"), or the opponent's if the
// side does not stop it. Empty when there is nothing to tell.
std::string ThreatReport(const TBoardCells& cells, Side side);

} // namespace fiverow
