// What a level's answer tells, in a few words, for the brain's message and
// the command line: nothing for the engine's own answer (its message says
// how it decided), else
// - "sharp level: x wins by fours in 3: ..." or "sharp level: stops every
//   win by fours of o at 7,7";
// - "strong level: depth 9, 120345 nodes, value +35, line h8 j9 k10", or
//   with what it proved: "strong level: x wins by threats in 4: ...",
//   "strong level: lost, as its solver sees it: o wins by fours in 3: ...
//   whatever x plays".
// A win the level plays is told as the review proves it: proven, the one
// answer on the position (ProvenWin.h), gives the line; where that answer
// is no win, the level's own deeper proof is told as its solver's.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/ThreatWords.h"
#include "play/Level.h"

namespace fiverow {

std::string LevelWords(Level level, const LevelAnswer& answer, Side own, int32_t size,
                       Notation notation = Notation::Players, const WinAnswer* proven = nullptr);

// Whether the words of the answer tell a win, for which a caller asks the
// one answer first.
bool TellsAWin(const LevelAnswer& answer);

} // namespace fiverow
