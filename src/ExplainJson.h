// The explanation of a decision as one JSON document for tools.
#pragma once

#include <string>

#include "Explanation.h"

std::string ReportJson(const Explanation& e);
