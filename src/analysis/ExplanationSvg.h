// The explanation of a decision as a picture: the board with coordinates and
// stones, a heat map of the greedy totals with its scale, the examined
// candidates numbered, the chosen line as numbered ghost stones, the answer
// highlighted. Plain SVG without scripts or external references.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Explanation.h"

namespace fiverow {

// What a review adds to the picture of a decision: a point ringed and
// labelled, with a line of the legend that says what it is.
struct SvgMark {
    BoardPoint Point;
    std::string Label;  // on the board, a number or a few letters
    std::string Legend; // what the mark is, once in the legend; empty: none
    const char* Colour = "#cc0000";
};

std::string ExplanationSvg(const Explanation& e, const std::vector<SvgMark>& marks = {});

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
