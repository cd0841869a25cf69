// Shared records and helpers: a board point, a move with its values, and a
// seven-cell line pattern (ten characters, of which positions 0 to 6 are used).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fiverow {

struct BoardPoint {
    int32_t X = 0; // column, from 1 on the board
    int32_t Y = 0; // row, from 1 on the board
    bool operator==(const BoardPoint&) const = default;
};

struct MoveRecord {
    int32_t X = -1;
    int32_t Y = -1;
    int32_t Total = 0;
    int32_t Attack = 0;
    int32_t Defence = 0;
    char Symbol = ' ';
    bool operator==(const MoveRecord&) const = default;
};

// Position 0 is the flank before a five-cell window, 1 to 5 the window, 6 the
// flank after it.
using LinePattern = std::array<char, 7>;

// Sets all seven positions to a blank.
void BlankPattern(LinePattern& pattern);

// The first character of text, which is not empty.
char FirstChar(std::string_view text);

// The number of window positions (1 to 5) holding symbol.
constexpr int32_t CountInWindow(LinePattern pattern, char symbol) {
    int32_t count = 0;
    for (int p = 1; p <= 5; ++p)
        if (pattern[p] == symbol) ++count;
    return count;
}

// Sets the record to the fresh value: -1, -1, 0, 0, 0, blank.
void InitMove(MoveRecord& record);

// 'x' and 'o' are the only stones; every other character is a free cell.
constexpr bool IsStone(char c) {
    return c == 'x' || c == 'o';
}

// A point as the exchange file writes an answer: 0-based column, ",", 0-based
// row (column 10, row 3 is "9,2"; no move, -1,-1, is "-2,-2").
std::string FormatAnswer(BoardPoint point);
inline std::string FormatAnswer(const MoveRecord& move) {
    return FormatAnswer(BoardPoint{move.X, move.Y});
}

} // namespace fiverow
