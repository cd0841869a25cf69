// The explanation of a decision as a text report for people.
#pragma once

#include <string>

#include "analysis/Explanation.h"

namespace fiverow {

// withTime false leaves out how long the decision took, for reports that
// must read the same on every run (the review).
std::string ExplanationText(const Explanation& e, bool withTime = true);

} // namespace fiverow
