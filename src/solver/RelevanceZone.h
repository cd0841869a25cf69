// The relevance zone of a win: where the attacker wins even if the defender
// passes, the cells that the proof of that win reads. A defender's stone on
// any other cell leaves every node of the proof as it was, so the same
// proof wins after it: of the defender's moves, only those in the zone (its
// fours among them) can hold, and the rest lose by that one argument.
//
// The zone is gathered at every node of the proof (every attacker move the
// proof chooses, every defence against it):
// - the attacker's rows through its moves, through the five point it ends
//   on, and through the moves that make an open four after its three: the
//   free cells of each row of five that holds no defender stone, and, where
//   fives are exact (standard, and black under renju), the cell beyond each
//   end. A defender's stone elsewhere neither spoils a threat nor stops one;
//   every reply to a three is among them;
// - the free cells of each row of five that holds two or more defender
//   stones and no attacker stone: a stone elsewhere gives the defender no
//   four and no five point with one more stone, at any node;
// - under renju, every cell that the test of a point forbidden to black
//   reads, for each point of those rows where black may be barred: the
//   attacker's moves, the defender's replies and fours, and the points
//   barred to him. A stone elsewhere changes none of those answers.
#pragma once

#include <bitset>

#include "solver/ThreatBoard.h"

namespace fiverow {

using ZoneCells = std::bitset<ThreatBoard::Cells>;

} // namespace fiverow
