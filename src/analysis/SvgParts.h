// What the pictures share: text made safe for SVG, and the colours of the
// stones and of the numbers written on them.
#pragma once

#include <string>

#include "engine/Side.h"

namespace fiverow {

// The text with &, <, > and " as entities, and every character outside
// printable ASCII as '?'.
std::string SvgEscape(const std::string& text);

// The fill of a side's stone: x black, o white.
constexpr const char* StoneFill(Side side) {
    return side == Side::X ? "#202020" : "#fafafa";
}

// The colour of a number written on a side's stone.
constexpr const char* StoneInk(Side side) {
    return side == Side::X ? "#ffffff" : "#202020";
}

} // namespace fiverow
