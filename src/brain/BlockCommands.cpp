// The analysis GUI's blocked points: points the player marks on its board
// that the brain's own move must not take. The GUI sends them as a block of
// r,c lines up to DONE and expects no reply; a block with a bad line is
// answered with an ERROR and changes nothing. A point blocked twice stays
// blocked once; a blocked point under a stone is kept for when the stone is
// taken back.
#include "brain/Brain.h"

namespace fiverow {

void Brain::YxBlock(const Request& request) {
    const auto points = BlockPoints(request);
    if (!points) return;
    for (const BoardPoint& p : *points) AddPoint(Blocked, p);
}

void Brain::YxBlockUndo(const Request& request) {
    const auto points = BlockPoints(request);
    if (!points) return;
    for (const BoardPoint& p : *points) Blocked[p.Y - 1] &= ~(1u << (p.X - 1));
}

void Brain::YxBlockReset() {
    Blocked = {};
}

} // namespace fiverow
