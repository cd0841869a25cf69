// The explanation of a decision as a text report for people.
#pragma once

#include <string>

#include "explain/Explanation.h"

namespace fiverow {

std::string ReportText(const Explanation& e);

} // namespace fiverow
