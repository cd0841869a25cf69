// A side of the game: x, who moves first and is drawn black, and o. The other
// side is one operation away (~side). The characters 'x' and 'o' become sides
// where a board file, a board text, a record or a protocol line is read, and
// sides become characters again only in cells and in what is written.
#pragma once

#include <cstdint>
#include <optional>

namespace fiverow {

enum class Side : uint8_t { X = 0, O = 1 };

constexpr Side operator~(Side side) {
    return side == Side::X ? Side::O : Side::X;
}

// The cell character of a side's stones.
constexpr char Symbol(Side side) {
    return side == Side::X ? 'x' : 'o';
}

// The side whose stones the character is, or nothing for any other character.
constexpr std::optional<Side> SideOfSymbol(char c) {
    if (c == 'x') return Side::X;
    if (c == 'o') return Side::O;
    return std::nullopt;
}

// 0 for x, 1 for o: a side as an index into a pair.
constexpr int Index(Side side) {
    return static_cast<int>(side);
}

} // namespace fiverow
