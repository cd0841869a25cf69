// Wins by fours found the plain, slow way, for the tests and the fuzz target
// to compare the threat solver with: on a copy of the cells, every empty
// point tried, five points found by counting stones in a row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"

namespace fiverow {

// The points where side's stone would complete five or more in a row.
std::vector<BoardPoint> FivePointsFromScratch(const TBoardCells& cells, Side side);

// Whether the board holds five or more in a row of either side.
bool HoldsFiveFromScratch(const TBoardCells& cells);

// The fewest moves of side, to move, in a win by fours of at most maxMoves
// moves (the five included), or 0 when there is none.
int32_t ShortestWinByFoursFromScratch(const TBoardCells& cells, Side side, int32_t maxMoves);

// Whether line wins by fours for side to move on cells, move by move: each
// move of side leaves it a five point or is five, each reply is the only
// point that stops it, the opponent never has a five point at side's turn
// unless side completes five, and the line ends in five. Empty when it
// wins; else what is wrong.
std::string WhyLineFails(const TBoardCells& cells, Side side, const std::vector<BoardPoint>& line);

} // namespace fiverow
