/*
 * Searches for wins by fours by counting stones in a row again at every question.
 * FivePointsFromScratch and HoldsFiveFromScratch rest on Run and RowWins, and Search plays fours
 * and their replies with them. ShortestWinByFoursFromScratch runs Search with a growing budget on
 * one working copy, which Search changes in place and restores before it returns. WhyLineFails
 * uses the same tests without Search: it plays a given line on its own copy and returns the first
 * fault as text. Coordinates run from 1 to cells.Size.
 */
#include "support/FoursFromScratch.h"

#include <algorithm>
#include <optional>
#include <string>

#include "support/ForbiddenFromScratch.h"

namespace fiverow {

namespace {
constexpr int32_t Steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

bool On(const TBoardCells& cells, int32_t x, int32_t y) {
    return x >= 1 && x <= cells.Size && y >= 1 && y <= cells.Size;
}

// The stones of symbol in a row through (x, y) along one direction, (x, y) counted.
int32_t Run(const TBoardCells& cells, int32_t x, int32_t y, const int32_t* step, char symbol) {
    // The point itself counts whatever it holds, so on a free point the result is the row that a
    // stone there would make. With stones at x 2, 3, 5 and 6, the run through x 4 is 1 + 2 + 2 =
    // 5.
    int32_t run = 1;
    for (const int sign : {1, -1})
        for (int32_t cx = x + sign * step[0], cy = y + sign * step[1];
             On(cells, cx, cy) && cells.At(cx, cy) == symbol;
             cx += sign * step[0], cy += sign * step[1])
            ++run;
    return run;
}

// movesLeft counts side's own moves, the five included; replies cost nothing. A four that leaves
// two five points therefore needs a budget of 2: the four, then the five.
bool Search(TBoardCells& cells, Side side, int32_t movesLeft, Rule rule) {
    if (movesLeft < 1) return false;
    // Side's own five comes before any look at the opponent's threats, since completing it ends
    // the game first.
    if (!FivePointsFromScratch(cells, side, rule).empty()) return true;
    if (movesLeft < 2) return false;
    const std::vector<BoardPoint> threat = FivePointsFromScratch(cells, ~side, rule);
    // One move cannot take two five points. With exactly one, taking it is the only candidate, and
    // it must still make a four below to count.
    if (threat.size() >= 2) return false;
    std::vector<BoardPoint> moves = threat;
    if (moves.empty())
        for (int32_t y = 1; y <= cells.Size; ++y)
            for (int32_t x = 1; x <= cells.Size; ++x)
                if (!IsStone(cells.At(x, y))) moves.push_back({x, y});
    for (const BoardPoint m : moves) {
        if (ForbiddenForFromScratch(cells, side, m, rule)) continue;
        // A free cell is any cell that is not a stone, so its character is kept and put back
        // exactly. The callers up the recursion go on with the same board.
        const char kept = cells.At(m.X, m.Y);
        cells.At(m.X, m.Y) = Symbol(side);
        const std::vector<BoardPoint> made = FivePointsFromScratch(cells, side, rule);
        bool won = made.size() >= 2;
        if (made.size() == 1) {
            // The only stopping point is barred to the opponent, so the four stands unanswered.
            if (ForbiddenForFromScratch(cells, ~side, made[0], rule)) {
                won = true;
            } else {
                const char under = cells.At(made[0].X, made[0].Y);
                cells.At(made[0].X, made[0].Y) = Symbol(~side);
                won =
                    !HoldsFiveFromScratch(cells, rule) && Search(cells, side, movesLeft - 1, rule);
                cells.At(made[0].X, made[0].Y) = under;
            }
        }
        cells.At(m.X, m.Y) = kept;
        if (won) return true;
    }
    return false;
}
} // namespace

std::vector<BoardPoint> FivePointsFromScratch(const TBoardCells& cells, Side side, Rule rule) {
    std::vector<BoardPoint> points;
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x) {
            if (IsStone(cells.At(x, y))) continue;
            for (const auto& step : Steps)
                if (RowWins(rule, side, Run(cells, x, y, step, Symbol(side)))) {
                    points.push_back({x, y});
                    // One winning direction is enough; stopping here lists the point once, which
                    // the size tests in Search and WhyLineFails depend on.
                    break;
                }
        }
    return points;
}

bool HoldsFiveFromScratch(const TBoardCells& cells, Rule rule) {
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x)
            if (const std::optional<Side> side = SideOfSymbol(cells.At(x, y)))
                for (const auto& step : Steps)
                    if (RowWins(rule, *side, Run(cells, x, y, step, cells.At(x, y)))) return true;
    return false;
}

bool ForbiddenForFromScratch(const TBoardCells& cells, Side side, BoardPoint p, Rule rule) {
    return rule == Rule::Renju && side == Side::X &&
           ForbiddenFromScratch(cells, p) != ForbiddenKind::None;
}

int32_t ShortestWinByFoursFromScratch(const TBoardCells& cells, Side side, int32_t maxMoves,
                                      Rule rule) {
    // A finished board has no win left to find, so 0 here means the same as no win within
    // maxMoves.
    if (HoldsFiveFromScratch(cells, rule)) return 0;
    TBoardCells work = cells;
    // Budgets are tried from 1 upwards, so the first success is the fewest moves.
    for (int32_t moves = 1; moves <= maxMoves; ++moves)
        if (Search(work, side, moves, rule)) return moves;
    return 0;
}

std::string WhyLineFails(const TBoardCells& cells, Side side, const std::vector<BoardPoint>& line,
                         Rule rule) {
    TBoardCells board = cells;
    if (line.empty()) return "the line is empty";
    for (size_t i = 0; i < line.size(); ++i) {
        const BoardPoint p = line[i];
        const std::string at = "point " + std::to_string(i + 1) + " (" + FormatAnswer(p) + ")";
        if (!On(board, p.X, p.Y) || IsStone(board.At(p.X, p.Y))) return at + " is not free";
        // Side moves at even indexes and the opponent at odd ones; the messages count points from
        // 1.
        const bool own = i % 2 == 0;
        if (own) {
            const std::vector<BoardPoint> fives = FivePointsFromScratch(board, side, rule);
            const bool completes = std::find(fives.begin(), fives.end(), p) != fives.end();
            if (i + 1 == line.size()) return completes ? "" : at + " does not complete five";
            if (!fives.empty()) return at + ": the side could complete five instead";
            if (ForbiddenForFromScratch(board, side, p, rule)) return at + " is forbidden";
            const std::vector<BoardPoint> threat = FivePointsFromScratch(board, ~side, rule);
            if (threat.size() > 1 || (threat.size() == 1 && !(threat[0] == p)))
                return at + " leaves the opponent a five point";
            board.At(p.X, p.Y) = Symbol(side);
            if (FivePointsFromScratch(board, side, rule).empty()) return at + " is not a four";
        } else {
            const std::vector<BoardPoint> fives = FivePointsFromScratch(board, side, rule);
            if (fives.size() == 1 && !(fives[0] == p)) return at + " is not the forced reply";
            // A line may stop on a reply only if that reply is forbidden to the opponent.
            // ForbiddenForFromScratch is true for X under renju alone, so in other cases such a
            // line is reported as wrong.
            if (i + 1 == line.size())
                return ForbiddenForFromScratch(board, ~side, p, rule)
                           ? ""
                           : at + " ends the line and is no forbidden point";
            if (ForbiddenForFromScratch(board, ~side, p, rule))
                return at + " is forbidden, and the line goes on";
            board.At(p.X, p.Y) = Symbol(~side);
            // Side had no five point before its last stone, so a winning row found here comes from
            // the reply.
            if (HoldsFiveFromScratch(board, rule)) return at + ": the reply makes five";
        }
    }
    return "";
}

} // namespace fiverow
