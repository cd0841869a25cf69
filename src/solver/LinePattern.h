// The line patterns of the board: what a stone of a side on a free point
// makes in one line through it, read from the ten cells around the point in
// that line (five on each side), under the rule of the game; and what the
// four lines make together.
//
// In one line, a stone on the point makes
// - a five: a row through it that wins under the rule;
// - an open four: two or more points that would then complete a five with it;
// - a four: one such point;
// - an open three: a point that would then make an open four;
// - a three: a point that would then make a four;
// - an open two: a point that would then make an open three;
// - a two: a point that would then make a three;
// - nothing, where no five can come of it in this line.
// Stones of the other side and the board's edge block a line alike. Where
// six in a row does not win for the side (standard for both, renju for x),
// a five is exactly five: five of its stones in a row whose neighbouring
// cells on the line hold none of its stones.
//
// Beside the pattern, the windows of the free point in the line: the rows of
// five cells through it that hold none of the other side's stones and no
// edge, and, where six does not win for the side, none of the side's stones
// just beyond their two ends. A window with four of the side's stones makes
// the point a five point; one with three, a four move; one with two, a
// point whose stone can make a three.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Rule.h"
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

// The windows of a free point, as bits: some window holds two, three or
// four of the side's stones.
constexpr uint8_t InTwo = 1, InThree = 2, InFour = 4;

// A line key: the ten cells around a point in a line, two bits each (0
// free, 1 x, 2 o, 3 off the board), the farthest cell before the point in
// the lowest bits, then the nearer ones, then those after it in order.
using LineKey = uint32_t;
constexpr int LineSlots = 10;
constexpr uint32_t CellCode(int index) {
    return static_cast<uint32_t>(index + 1);
}
constexpr uint32_t OffBoard = 3;
// The slot of a key that holds the cell offset cells away (-5 to 5, not 0).
constexpr int SlotOf(int offset) {
    return offset < 0 ? offset + 5 : offset + 4;
}

// What one line of a point holds for both sides, in one number: by side,
// the pattern in three bits and the windows in the next three.
using LineFacts = uint16_t;
constexpr Pattern PatternIn(LineFacts facts, Side side) {
    return static_cast<Pattern>((facts >> (6 * Index(side))) & 7);
}
constexpr uint8_t WindowsIn(LineFacts facts, Side side) {
    return static_cast<uint8_t>((facts >> (6 * Index(side) + 3)) & 7);
}

// The facts of every line key under a rule, made once for each rule the
// first time it is asked for. Under freestyle the farthest cell on each side
// tells nothing, and the keys without them index a small table.
class LineTable {
public:
    static const LineTable& Of(Rule rule);
    LineFacts At(LineKey key) const { return Facts[(key >> Shift) & Mask]; }

private:
    explicit LineTable(Rule rule);
    bool Narrow;
    int Shift;     // 2 under freestyle: the farthest cell before the point left out
    uint32_t Mask; // and the farthest after it
    std::vector<LineFacts> Facts;
};

// The pattern a stone of side makes at the point of key, under rule.
Pattern PatternOf(LineKey key, Side side, Rule rule = Rule::Freestyle);

// What the patterns of the four lines make together.
PointThreat ThreatOf(const Pattern (&lines)[4]);

// The four patterns of a point's lines in one number (three bits each, the
// first line lowest), and what they make together, by that number.
constexpr int LineCodes = 1 << 12;
static_assert(PatternCount <= 8);
constexpr int LinesCode(Pattern a, Pattern b, Pattern c, Pattern d) {
    return static_cast<int>(a) | static_cast<int>(b) << 3 | static_cast<int>(c) << 6 |
           static_cast<int>(d) << 9;
}
const std::array<PointThreat, LineCodes>& ThreatsByCode();

} // namespace fiverow
