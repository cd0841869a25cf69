// The explanation of a decision as one JSON document for tools.
#pragma once

#include <string>

#include "explain/Explanation.h"

namespace fiverow {

// withTime false leaves out "milliseconds", for documents that must read the
// same on every run (the review).
std::string ReportJson(const Explanation& e, bool withTime = true);

} // namespace fiverow
