#include "engine/UTypes.h"

#include <stdexcept>

namespace fiverow {

void BlankPattern(LinePattern& pattern) {
    pattern.fill(' ');
}

char FirstChar(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("empty text has no first character");
    return text.front();
}

void InitMove(MoveRecord& record) {
    record = MoveRecord{};
}

std::string FormatAnswer(BoardPoint point) {
    return std::to_string(point.X - 1) + "," + std::to_string(point.Y - 1);
}

} // namespace fiverow
