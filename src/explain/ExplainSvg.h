// The explanation of a decision as a picture: the board with coordinates and
// stones, a heat map of the greedy totals with its scale, the examined
// candidates numbered, the chosen line as numbered ghost stones, the answer
// highlighted. Plain SVG without scripts or external references.
#pragma once

#include <string>

#include "explain/Explanation.h"

namespace fiverow {

std::string ReportSvg(const Explanation& e);

// The picture's size in pixels.
constexpr int SvgWidth = 1040;
constexpr int SvgHeight = 780;

} // namespace fiverow
