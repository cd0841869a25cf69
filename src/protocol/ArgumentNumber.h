// A whole number given as a command-line argument (--jobs, --size, --move).
#pragma once

#include <optional>
#include <string_view>

namespace fiverow {

// The decimal number text within low to high, or nothing.
std::optional<int> ArgumentNumber(std::string_view text, int low, int high);

} // namespace fiverow
