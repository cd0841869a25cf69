// The searches of fours inside the strong level's search: whether a side
// wins by a row of fours, each answered at its one five point, ending in a
// five or an open four, within a number of fours and a budget of nodes.
// Where the other side has a five point, only a four on that point goes on.
// Under renju black plays no forbidden point, and a four of white's whose
// five point black may not take wins.
#pragma once

#include <cstdint>

#include "solver/ThreatBoard.h"

namespace fiverow {

struct LeafFoursLimits {
    int32_t Fours = 8;   // the most fours of the side before its five or open four
    uint32_t Nodes = 64; // the fours tried in all
};

// The plies to the five of the side to move where it wins so (its moves
// and the replies, the five included), or 0 where none is found within
// limits. board is played on and restored.
int32_t WinByFoursAtLeaf(ThreatBoard& board, const LeafFoursLimits& limits);

// The cells of the win by fours the side not to move would have were the
// side to move to pass: its fours and their five points, in order; empty
// where none is found within limits. board is played on and restored.
struct FoursLine {
    std::array<ThreatBoard::Cell, 64> At;
    int Count = 0;
};
FoursLine WinByFoursIfPassing(ThreatBoard& board, const LeafFoursLimits& limits);

} // namespace fiverow
