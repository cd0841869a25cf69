// The review as text for people: a table a game with the facts of every
// move, the game's turning points, its summary and what the engine would
// play next, then the summary of the file. Points in the players' notation
// (h8) unless the protocol's (7,7) is asked for.
#pragma once

#include <string>

#include "analysis/Review.h"
#include "analysis/ThreatWords.h"

namespace fiverow {

std::string ReviewText(const FileReview& review, Notation notation = Notation::Players);

} // namespace fiverow
