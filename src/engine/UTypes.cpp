/*
 * Resets patterns and move records, and writes 1-based board points as 0-based answers.
 */
#include "engine/UTypes.h"

namespace fiverow {

void BlankPattern(LinePattern& pattern) {
    pattern.fill(' ');
}

// The text must not be empty.
char FirstChar(std::string_view text) {
    return text.front();
}

void InitMove(MoveRecord& record) {
    record = MoveRecord{};
}

std::string FormatAnswer(BoardPoint point) {
    return std::to_string(point.X - 1) + "," + std::to_string(point.Y - 1);
}

} // namespace fiverow
