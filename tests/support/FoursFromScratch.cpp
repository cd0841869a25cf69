#include "support/FoursFromScratch.h"

#include <algorithm>
#include <string>

namespace fiverow {

namespace {
constexpr int32_t Steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

bool On(const TBoardCells& cells, int32_t x, int32_t y) {
    return x >= 1 && x <= cells.Size && y >= 1 && y <= cells.Size;
}

// The stones of symbol in a row through (x, y) along one direction, (x, y) counted.
int32_t Run(const TBoardCells& cells, int32_t x, int32_t y, const int32_t* step, char symbol) {
    int32_t run = 1;
    for (const int sign : {1, -1})
        for (int32_t cx = x + sign * step[0], cy = y + sign * step[1];
             On(cells, cx, cy) && cells.At(cx, cy) == symbol;
             cx += sign * step[0], cy += sign * step[1])
            ++run;
    return run;
}

bool Search(TBoardCells& cells, Side side, int32_t movesLeft) {
    if (movesLeft < 1) return false;
    if (!FivePointsFromScratch(cells, side).empty()) return true;
    if (movesLeft < 2) return false;
    const std::vector<BoardPoint> threat = FivePointsFromScratch(cells, ~side);
    if (threat.size() >= 2) return false;
    std::vector<BoardPoint> moves = threat;
    if (moves.empty())
        for (int32_t y = 1; y <= cells.Size; ++y)
            for (int32_t x = 1; x <= cells.Size; ++x)
                if (!IsStone(cells.At(x, y))) moves.push_back({x, y});
    for (const BoardPoint m : moves) {
        const char kept = cells.At(m.X, m.Y);
        cells.At(m.X, m.Y) = Symbol(side);
        const std::vector<BoardPoint> made = FivePointsFromScratch(cells, side);
        bool won = made.size() >= 2;
        if (made.size() == 1) {
            const char under = cells.At(made[0].X, made[0].Y);
            cells.At(made[0].X, made[0].Y) = Symbol(~side);
            won = !HoldsFiveFromScratch(cells) && Search(cells, side, movesLeft - 1);
            cells.At(made[0].X, made[0].Y) = under;
        }
        cells.At(m.X, m.Y) = kept;
        if (won) return true;
    }
    return false;
}
} // namespace

std::vector<BoardPoint> FivePointsFromScratch(const TBoardCells& cells, Side side) {
    std::vector<BoardPoint> points;
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x) {
            if (IsStone(cells.At(x, y))) continue;
            for (const auto& step : Steps)
                if (Run(cells, x, y, step, Symbol(side)) >= 5) {
                    points.push_back({x, y});
                    break;
                }
        }
    return points;
}

bool HoldsFiveFromScratch(const TBoardCells& cells) {
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x)
            if (IsStone(cells.At(x, y)))
                for (const auto& step : Steps)
                    if (Run(cells, x, y, step, cells.At(x, y)) >= 5) return true;
    return false;
}

int32_t ShortestWinByFoursFromScratch(const TBoardCells& cells, Side side, int32_t maxMoves) {
    if (HoldsFiveFromScratch(cells)) return 0;
    TBoardCells work = cells;
    for (int32_t moves = 1; moves <= maxMoves; ++moves)
        if (Search(work, side, moves)) return moves;
    return 0;
}

std::string WhyLineFails(const TBoardCells& cells, Side side, const std::vector<BoardPoint>& line) {
    TBoardCells board = cells;
    if (line.empty() || line.size() % 2 == 0) return "the line has no last move of the side";
    for (size_t i = 0; i < line.size(); ++i) {
        const BoardPoint p = line[i];
        const std::string at = "point " + std::to_string(i + 1) + " (" + FormatAnswer(p) + ")";
        if (!On(board, p.X, p.Y) || IsStone(board.At(p.X, p.Y))) return at + " is not free";
        const bool own = i % 2 == 0;
        if (own) {
            const std::vector<BoardPoint> fives = FivePointsFromScratch(board, side);
            const bool completes = std::find(fives.begin(), fives.end(), p) != fives.end();
            if (i + 1 == line.size()) return completes ? "" : at + " does not complete five";
            if (!fives.empty()) return at + ": the side could complete five instead";
            const std::vector<BoardPoint> threat = FivePointsFromScratch(board, ~side);
            if (threat.size() > 1 || (threat.size() == 1 && !(threat[0] == p)))
                return at + " leaves the opponent a five point";
            board.At(p.X, p.Y) = Symbol(side);
            if (FivePointsFromScratch(board, side).empty()) return at + " is not a four";
        } else {
            const std::vector<BoardPoint> fives = FivePointsFromScratch(board, side);
            if (fives.size() == 1 && !(fives[0] == p)) return at + " is not the forced reply";
            board.At(p.X, p.Y) = Symbol(~side);
            if (HoldsFiveFromScratch(board)) return at + ": the reply makes five";
        }
    }
    return "";
}

} // namespace fiverow
