// The explanation of a decision as one JSON document for tools.
#pragma once

#include <string>

#include "explain/Explanation.h"

namespace fiverow {

std::string ReportJson(const Explanation& e);

} // namespace fiverow
