#include "formats/BoardText.h"

#include <vector>

namespace fiverow {

Result<TBoardCells> ParseBoardText(std::string_view text) {
    using Read = Result<TBoardCells>;
    std::vector<std::string_view> rows;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(start, end - start);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        rows.push_back(row);
        start = end + 1;
    }
    if (rows.size() > 1 && rows.back().empty()) rows.pop_back(); // a final line end
    const size_t n = rows.size();
    const std::string sizes = "a board has n rows of n cells, n from " +
                              std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize);
    if (n < static_cast<size_t>(MinBoardSize) || n > static_cast<size_t>(MaxBoardSize))
        return Read::Failure("the board has " + std::to_string(n) + " rows; " + sizes);
    for (size_t y = 0; y < n; ++y)
        if (rows[y].size() != n)
            return Read::Failure("row " + std::to_string(y + 1) + " has " +
                                 std::to_string(rows[y].size()) + " cells, not " +
                                 std::to_string(n) + "; " + sizes);
    TBoardCells cells = EmptyCells(static_cast<int32_t>(n));
    for (size_t y = 0; y < n; ++y)
        for (size_t x = 0; x < n; ++x) {
            const char c = rows[y][x];
            cells.At(static_cast<int32_t>(x) + 1, static_cast<int32_t>(y) + 1) = c == '-' ? ' ' : c;
        }
    return Read::Success(cells);
}

} // namespace fiverow
