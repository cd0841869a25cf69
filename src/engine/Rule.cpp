/*
 * Translates rules to and from their names and finds winning rows. WinnerUnder asks WinsThrough
 * about each cell, which measures the row along each of the four lines with RowThrough and leaves
 * the verdict on its length to RowWins.
 */
#include "engine/Rule.h"

#include <cctype>
#include <string>

namespace fiverow {

const char* RuleName(Rule rule) {
    switch (rule) {
    case Rule::Freestyle:
        return "freestyle";
    case Rule::Standard:
        return "standard";
    case Rule::Renju:
        return "renju";
    }
    return "freestyle";
}

std::optional<Rule> RuleNamed(std::string_view name) {
    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (const char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A new rule must be added to this list too, or its name is not recognised.
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju})
        if (lower == RuleName(rule)) return rule;
    return std::nullopt;
}

int32_t RowThrough(const TBoardCells& cells, BoardPoint point, int32_t dx, int32_t dy) {
    const char symbol = cells.At(point.X, point.Y);
    if (!SideOfSymbol(symbol)) return 0;
    // The bounds are tested before the cell is read, so a row at the edge ends there.
    const auto on = [&](int32_t x, int32_t y) {
        return x >= 1 && y >= 1 && x <= cells.Size && y <= cells.Size && cells.At(x, y) == symbol;
    };
    // Counts the stone itself, then walks both ways: stones on X 3 to 7 seen from X 5 give 1 + 2 +
    // 2 = 5. A step of (0, 0) would never end.
    int32_t run = 1;
    for (const int32_t sign : {1, -1})
        for (int32_t x = point.X + sign * dx, y = point.Y + sign * dy; on(x, y);
             x += sign * dx, y += sign * dy)
            ++run;
    return run;
}

bool WinsThrough(const TBoardCells& cells, BoardPoint point, Rule rule) {
    const std::optional<Side> side = SideOfSymbol(cells.At(point.X, point.Y));
    if (!side) return false;
    for (const auto& step : LineSteps)
        if (RowWins(rule, *side, RowThrough(cells, point, step[0], step[1]))) return true;
    return false;
}

// Scans column by column and returns at the first hit, so if both sides have a winning row, the
// lowest X decides, then the lowest Y.
std::optional<Side> WinnerUnder(const TBoardCells& cells, Rule rule) {
    for (int32_t x = 1; x <= cells.Size; ++x)
        for (int32_t y = 1; y <= cells.Size; ++y)
            if (WinsThrough(cells, {x, y}, rule)) return SideOfSymbol(cells.At(x, y));
    return std::nullopt;
}

} // namespace fiverow
