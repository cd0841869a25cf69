// Any bytes as the board file, read alone and checked against the report it
// must give: complete with every cell as the file holds it, or the message of
// the first thing that is wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UGameArray.h"
#include "platform/TextFile.h"

using namespace fiverow;

namespace {
// The report a 20 by 20 board file must give, worked out line by line.
std::string Expected(const std::vector<std::string>& lines) {
    const std::string at = "plocha.dat: line ";
    for (size_t i = 0; i < lines.size() && i < 20; ++i)
        if (lines[i].size() < 20)
            return at + std::to_string(i + 1) + ": the row has " + std::to_string(lines[i].size()) +
                   (lines[i].size() == 1 ? " character" : " characters") + "; 20 are needed";
    if (lines.size() < 20)
        return at + std::to_string(lines.size() + 1) + ": the file ends after " +
               std::to_string(lines.size()) + " rows; 20 are needed";
    for (size_t i = 20; i < lines.size(); ++i)
        if (!lines[i].empty())
            return at + std::to_string(i + 1) +
                   ": a row after the 20th holds characters; only 20 by 20 is played";
    return "";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines =
        platform::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    cGameArray board(Side::X);
    TBoardCells cells;
    const Result<BoardLoaded> loaded = board.LoadFromLines(lines, "plocha.dat", cells);
    const std::string expected = Expected(lines);
    if (loaded.Ok() != expected.empty() || loaded.Error() != expected) __builtin_trap();
    if (!loaded) return 0;
    bool capitals = false, longRow = false;
    for (int32_t y = 1; y <= 20; ++y) {
        for (int32_t x = 1; x <= 20; ++x) {
            const char c = lines[y - 1][x - 1];
            if (cells.At(x, y) != (c == '-' ? ' ' : c)) __builtin_trap();
            capitals = capitals || c == 'X' || c == 'O';
        }
        longRow = longRow || lines[y - 1].size() > 20;
    }
    // One warning for capitals, then one for rows longer than the board.
    const std::vector<std::string>& warnings = loaded->Warnings;
    if (warnings.size() != static_cast<size_t>(capitals) + static_cast<size_t>(longRow))
        __builtin_trap();
    if (capitals && warnings.front().find("capitals") == std::string::npos) __builtin_trap();
    if (longRow && warnings.back().find("are ignored") == std::string::npos) __builtin_trap();
    return 0;
}
