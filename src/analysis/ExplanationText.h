// The explanation of a decision as a text report for people.
#pragma once

#include <string>

#include "analysis/Explanation.h"

namespace fiverow {

// withTime false leaves out how long the decision took, for reports that
// must read the same on every run (the review); players, the answer also
// as players write it ("h8"), for a position read from a game record.
std::string ExplanationText(const Explanation& e, bool withTime = true, bool players = false);

} // namespace fiverow
