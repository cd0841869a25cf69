// The moves that may stop a win by fours: where the side not to move would
// win by the fours of a FoursLine were the side to move to pass, a stone of
// the side to move stops it only on a cell of the line (one of the fours,
// or a five point, the open four's both), or on a row of five through one
// of them where the stones of the side and the line's cells (that cell
// among them) make three or more and none is the other side's: there the
// side's reply to a four and its stone would make a four of its own. Its
// own fours are the other answers.
#pragma once

#include "play/LeafFours.h"
#include "solver/RelevanceZone.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

// The cells that may stop line (free ones among them, and the line's own).
ZoneCells FoursDefence(const ThreatBoard& board, const FoursLine& line);

} // namespace fiverow
