/*
 * Helpers that reset a pattern or a move record, and take a text's first character, refusing empty
 * text.
 */
#include "UTypes.h"

#include <stdexcept>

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
