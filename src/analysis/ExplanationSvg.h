// The explanation of a decision as a picture: the board with coordinates and
// stones, a heat map of the greedy totals with its scale, the examined
// candidates numbered, the chosen line as numbered ghost stones, the answer
// highlighted. Plain SVG without scripts or external references.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/Explanation.h"

namespace fiverow {

std::string ExplanationSvg(const Explanation& e);

// The picture's size in pixels for a board of size by size (20: 1040 by 780).
constexpr int SvgWidth(int32_t size) {
    const int width = 44 + 32 * size + 30 + 326;
    return width > 720 ? width : 720;
}
constexpr int SvgHeight(int32_t size) {
    const int height = 44 + 32 * size + 96;
    return height > 520 ? height : 520;
}

} // namespace fiverow
