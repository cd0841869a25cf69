#include "protocol/ArgumentNumber.h"

#include <charconv>

namespace fiverow {

std::optional<int> ArgumentNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

} // namespace fiverow
