// The review as text for people: a table a game, its summary and what the
// engine would play next, then the summary of the file.
#pragma once

#include <string>

#include "analysis/Review.h"

namespace fiverow {

std::string ReviewText(const FileReview& review);

} // namespace fiverow
