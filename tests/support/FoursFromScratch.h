// Wins by fours found the plain, slow way, for the tests and the fuzz target
// to compare the threat solver with: on a copy of the cells, every empty
// point tried, five points found by counting stones in a row, under a rule.
// Under renju black plays no forbidden point (ForbiddenFromScratch): a four
// of white's whose one reply is forbidden wins, and black loses where it
// must take white's five point and may not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rule.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"

namespace fiverow {

// The points where side's stone would complete a row that wins under rule.
std::vector<BoardPoint> FivePointsFromScratch(const TBoardCells& cells, Side side,
                                              Rule rule = Rule::Freestyle);

// Whether the board holds a row that wins under rule, of either side.
bool HoldsFiveFromScratch(const TBoardCells& cells, Rule rule = Rule::Freestyle);

// Whether side may not play the free point p under rule (black's forbidden
// points under renju).
bool ForbiddenForFromScratch(const TBoardCells& cells, Side side, BoardPoint p, Rule rule);

// The fewest moves of side, to move, in a win by fours of at most maxMoves
// moves (the five included), or 0 when there is none.
int32_t ShortestWinByFoursFromScratch(const TBoardCells& cells, Side side, int32_t maxMoves,
                                      Rule rule = Rule::Freestyle);

// Whether line wins by fours for side to move on cells, move by move: each
// move of side leaves it a five point or is five, each reply is the only
// point that stops it, the opponent never has a five point at side's turn
// unless side completes five, and the line ends in five, or, under renju,
// with black's only reply where black may not play. Empty when it wins;
// else what is wrong.
std::string WhyLineFails(const TBoardCells& cells, Side side, const std::vector<BoardPoint>& line,
                         Rule rule = Rule::Freestyle);

} // namespace fiverow
