#include "UTypes.h"

#include <stdexcept>

void BlankPattern(LinePattern& pattern) {
    pattern.fill(' ');
}

char FirstChar(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("empty text has no first character");
    return text.front();
}

int32_t CountInWindow(LinePattern pattern, char symbol) {
    int32_t count = 0;
    for (int p = 1; p <= 5; ++p)
        if (pattern[p] == symbol) ++count;
    return count;
}

void InitMove(MoveRecord& record) {
    record = MoveRecord{};
}
