// The explanation of a decision as one JSON document for tools.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "analysis/Explanation.h"

namespace fiverow {

// withTime false leaves out "milliseconds", for documents that must read the
// same on every run (the review).
nlohmann::json ExplanationJson(const Explanation& e, bool withTime = true);

} // namespace fiverow
