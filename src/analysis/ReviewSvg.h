// A reviewed game as a picture: the final board with numbered stones, and a
// chart of the gap (the greedy best total minus the played total) over the
// moves for both sides, one mark a move. Plain SVG without scripts.
#pragma once

#include <string>

#include "analysis/Review.h"

namespace fiverow {

std::string ReviewChartSvg(const GameReview& game);

} // namespace fiverow
