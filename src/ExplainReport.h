// The explanation of a decision as a text report for people.
#pragma once

#include <string>

#include "Explanation.h"

std::string ReportText(const Explanation& e);
