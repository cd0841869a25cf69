// Wins by threats found the plain, slow way, with no table and no threat
// board, for the tests and the fuzz target to check the solver with: an
// AND/OR search on a copy of the cells that tries every point and counts
// stones in a row, by the solver's own definitions.
//
// - The side's moves: where the opponent has a five point, the one move that
//   takes it; else every four, and every three. After the side's first move,
//   a three must lie in a row with one of the side's moves of the line,
//   within four points of it.
// - A four leaving two five points wins; one leaving one is answered there.
// - A three (a move after which the side has a move that leaves two five
//   points) is answered by every point after which the side has no such
//   move, and by every four of the opponent's; where no point stops it, by
//   every point of a row of five with three of the side's stones and none of
//   the opponent's.
// - Under a rule, fives are rows that win under it; under renju black plays
//   no forbidden point, as a move or as a reply (FoursFromScratch.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Rule.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"

namespace fiverow {

// The fewest moves of side, to move, in a win by threats of at most
// maxMoves moves (the five included), or 0 when there is none. With
// threats false, wins by fours alone.
int32_t ShortestWinFromScratch(const TBoardCells& cells, Side side, int32_t maxMoves,
                               bool threats = true, Rule rule = Rule::Freestyle);

// A move to try first where the side seeks a win on cells within moves:
// an order of the moves only, so that a long win is checked in time. The
// search still tries every move after it, and every defence.
using FirstTry =
    std::function<std::optional<BoardPoint>(const TBoardCells& cells, Side side, int32_t moves)>;

// Whether side, to move, wins within moves when its first move is first.
bool WinsWithFromScratch(const TBoardCells& cells, Side side, BoardPoint first, int32_t moves,
                         bool threats = true, Rule rule = Rule::Freestyle,
                         const FirstTry& hint = {});

} // namespace fiverow
