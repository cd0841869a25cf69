/*
 * Parses positions from blocks of 21 lines: a head line with the symbol to play, perhaps an
 * expected answer and further fields, then 20 board rows. The first bad block ends the parse with
 * an error naming file and line, and the positions before it are dropped. A text of empty lines
 * only is read as no positions, with success.
 */
#include "protocol/Positions.h"

#include "platform/TextFile.h"

namespace fiverow {

namespace {
// "c,r" with two decimal integers, as the exchange file holds an answer.
bool IsAnswer(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    auto isNumber = [](const std::string& s) {
        // One minus sign, then one to three digits: "-12" passes, "-" and "1234" do not.
        size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
        if (s.size() == start || s.size() > start + 3) return false;
        for (size_t i = start; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9') return false;
        return true;
    };
    // A second comma falls into the second part and fails there as a non-digit, as in "1,2,3".
    return isNumber(text.substr(0, comma)) && isNumber(text.substr(comma + 1));
}
} // namespace

PositionsRead ParsePositions(std::string_view text, const std::string& fileName) {
    PositionsRead read;
    const std::vector<std::string> lines = platform::SplitLines(text);
    size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty()) --count; // trailing empty lines
    auto fail = [&](size_t line, const std::string& why) {
        read.Error = fileName + ": line " + std::to_string(line) + ": " + why;
        read.Positions.clear();
        return read;
    };
    // Blocks start at 0, 21, 42 with nothing between them; an empty separating line would be taken
    // as a head and refused.
    for (size_t at = 0; at < count; at += 21) {
        const std::string& head = lines[at];
        Position position;
        position.Line = at + 1;
        if (head.empty() || (head[0] != 'x' && head[0] != 'o'))
            return fail(at + 1, "a block must begin with the symbol to play, 'x' or 'o'");
        position.Own = head[0];
        if (head.size() > 1) {
            // For "x 10,9 abc" the search from 2 finds the space at 6, so the answer is the 4
            // characters "10,9" and the extra is "abc".
            const size_t extra = head.find(' ', 2);
            const std::string answer =
                head.substr(2, extra == std::string::npos ? std::string::npos : extra - 2);
            if (head[1] != ' ' || !IsAnswer(answer))
                return fail(at + 1, "after the symbol only a space and an answer \"c,r\" may "
                                    "follow, then further fields");
            position.Expected = answer;
            if (extra != std::string::npos) position.Extra = head.substr(extra + 1);
        }
        if (at + 21 > count) return fail(count + 1, "the block's 20 board rows are not complete");
        const std::vector<std::string> rows(lines.begin() + static_cast<long>(at) + 1,
                                            lines.begin() + static_cast<long>(at) + 21);
        cGameArray board(position.Own);
        const LoadReport report = board.LoadFromLines(rows, fileName, position.Cells);
        if (!report.Complete) {
            // Name the line of the file rather than the row of the block.
            for (size_t r = 0; r < rows.size(); ++r)
                if (rows[r].size() < static_cast<size_t>(BoardSize))
                    return fail(at + 2 + r, "a board row needs 20 characters");
            return fail(at + 1, report.Message);
        }
        read.Positions.push_back(position);
    }
    read.Ok = true;
    return read;
}

} // namespace fiverow
