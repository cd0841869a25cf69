// A reviewed game as a picture: the final board with coordinates and
// numbered stones; a strip of who holds a forced win after each move, with
// each side's turning points marked; and a chart of x's judged chance to
// win after each move, one mark a move, ringed by its mark. Plain SVG
// without scripts.
#pragma once

#include <string>
#include <vector>

#include "analysis/ExplanationSvg.h"

#include "analysis/Review.h"

namespace fiverow {

std::string ReviewChartSvg(const GameReview& game);

// The marks of a reviewed move on the picture of the decision before it: the
// move played with its number, the winning line it allowed (or the win it
// missed), numbered, and the move advised instead.
std::vector<SvgMark> WorstMoveMarks(const GameReview& game, size_t move);

} // namespace fiverow
