// The review as JSON lines: one object a reviewed move, then one summary
// object a game, then one for the file. Points are "c,r" as in the exchange
// file; moves and games count from 1.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "analysis/Review.h"

namespace fiverow {

// The objects in order, each a line of fiverow --review --json.
std::vector<nlohmann::ordered_json> ReviewJson(const FileReview& review);

} // namespace fiverow
