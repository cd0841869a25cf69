// The line patterns of the strong level: what a stone of a side on a free
// point makes in one line through it, read from the eight cells around the
// point in that line (four on each side), and what the four lines make
// together. Freestyle: five or more in a row win.
//
// In one line, a stone on the point makes
// - a five: five or more in a row through it;
// - an open four: two or more points that would then complete a five with it;
// - a four: one such point;
// - an open three: a point that would then make an open four;
// - a three: a point that would then make a four;
// - an open two: a point that would then make an open three;
// - a two: a point that would then make a three;
// - nothing, where no five can come of it in this line.
// Stones of the other side and the board's edge block a line alike.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Side.h"

namespace fiverow {

enum class Pattern : uint8_t { None, Two, OpenTwo, Three, OpenThree, Four, OpenFour, Five };
constexpr int PatternCount = 8;

// What a stone on the point makes in its four lines together, weakest first.
enum class PointThreat : uint8_t {
    None,
    Minor,       // a two or a three at most
    OpenThree,   // one open three
    DoubleThree, // two open threes
    Four,        // one four and no open three
    FourThree,   // a four and an open three
    OpenFour,    // an open four, or two fours: the opponent cannot stop both five points
    Five,
};
constexpr int PointThreatCount = 8;

// A line key: the eight cells around a point in a line, two bits each (0
// free, 1 x, 2 o, 3 off the board), the farthest cell before the point in
// the lowest bits, then the nearer ones, then those after it in order.
using LineKey = uint16_t;
constexpr uint16_t CellCode(int index) {
    return static_cast<uint16_t>(index + 1);
}
constexpr uint16_t OffBoard = 3;

// The pattern a stone of side makes at the point of key; of both sides, by
// side's index.
Pattern PatternOf(LineKey key, Side side);
const std::array<Pattern, 2>& PatternsOf(LineKey key);

// What the patterns of the four lines make together.
PointThreat ThreatOf(const Pattern (&lines)[4]);

} // namespace fiverow
