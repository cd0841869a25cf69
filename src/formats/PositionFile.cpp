#include "formats/PositionFile.h"

#include <algorithm>

#include "platform/TextFile.h"

namespace fiverow {

namespace {
// "c,r" with two decimal integers, as the exchange file holds an answer.
bool IsAnswer(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    auto isNumber = [](const std::string& s) {
        size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
        if (s.size() == start || s.size() > start + 3) return false;
        for (size_t i = start; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9') return false;
        return true;
    };
    return isNumber(text.substr(0, comma)) && isNumber(text.substr(comma + 1));
}
} // namespace

Result<std::vector<PositionBlock>> ParsePositions(std::string_view text,
                                                  const std::string& fileName) {
    using Read = Result<std::vector<PositionBlock>>;
    std::vector<PositionBlock> positions;
    const std::vector<std::string> lines = platform::SplitLines(text);
    size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty()) --count; // trailing empty lines
    auto fail = [&](size_t line, const std::string& why) {
        return Read::Failure(fileName + ": line " + std::to_string(line) + ": " + why);
    };
    for (size_t at = 0; at < count;) {
        const std::string& head = lines[at];
        PositionBlock position;
        position.Line = at + 1;
        if (head.empty() || (head[0] != 'x' && head[0] != 'o'))
            return fail(at + 1, "a block must begin with the symbol to play, 'x' or 'o'");
        position.Own = *SideOfSymbol(head[0]);
        // An optional board size, " n=N", for boards other than 20 by 20.
        int32_t size = BoardSize;
        size_t field = 1;
        if (head.compare(1, 3, " n=") == 0) {
            const size_t end = std::min(head.find(' ', 4), head.size());
            const std::string value = head.substr(4, end - 4);
            const bool digits = !value.empty() && value.size() <= 2 &&
                                value.find_first_not_of("0123456789") == std::string::npos;
            size = digits ? std::stoi(value) : 0;
            if (size < MinBoardSize || size > MaxBoardSize)
                return fail(at + 1, "n= needs a board size from " + std::to_string(MinBoardSize) +
                                        " to " + std::to_string(MaxBoardSize));
            field = end;
        }
        if (head.size() > field) {
            const size_t extra = head.find(' ', field + 1);
            const std::string answer = head.substr(
                field + 1, extra == std::string::npos ? std::string::npos : extra - field - 1);
            if (head[field] != ' ' || !IsAnswer(answer))
                return fail(at + 1, "after the symbol only a space and an answer \"c,r\" may "
                                    "follow, then further fields");
            position.Expected = answer;
            if (extra != std::string::npos) position.Extra = head.substr(extra + 1);
        }
        const size_t rowCount = static_cast<size_t>(size);
        if (at + 1 + rowCount > count)
            return fail(count + 1,
                        "the block's " + std::to_string(size) + " board rows are not complete");
        const std::vector<std::string> rows(lines.begin() + static_cast<long>(at) + 1,
                                            lines.begin() + static_cast<long>(at + 1 + rowCount));
        cGameArray board(position.Own, size);
        const Result<BoardLoaded> loaded =
            board.LoadFromLines(rows, fileName, position.Cells, size);
        if (!loaded) {
            // Name the line of the file rather than the row of the block.
            for (size_t r = 0; r < rows.size(); ++r)
                if (rows[r].size() < rowCount)
                    return fail(at + 2 + r,
                                "a board row needs " + std::to_string(size) + " characters");
            return fail(at + 1, loaded.Error());
        }
        positions.push_back(position);
        at += 1 + rowCount;
    }
    return Read::Success(std::move(positions));
}

} // namespace fiverow
