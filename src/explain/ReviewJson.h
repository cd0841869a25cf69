// The review as JSON lines: one object a reviewed move, then one summary
// object a game, then one for the file. Points are "c,r" as in the exchange
// file; moves and games count from 1.
#pragma once

#include <string>

#include "explain/Review.h"

namespace fiverow {

std::string ReviewJson(const FileReview& review);

} // namespace fiverow
