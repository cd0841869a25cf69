#include "analysis/Review.h"

#include <algorithm>

#include "platform/Parallel.h"
#include "platform/Random.h"

namespace fiverow {

namespace {

bool NextToStone(const cGameArray& board, BoardPoint point, char symbol) {
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            const int32_t x = point.X + dx, y = point.Y + dy;
            if ((dx || dy) && board.InBounds(x, y) && board.CellAt(x, y) == symbol) return true;
        }
    return false;
}

Explanation ExplainSeeded(const TBoardCells& cells, Side side) {
    platform::SeededRandom random(ReviewSeed);
    return Explain(cells, side, platform::DefaultClock(), &random);
}

// One reviewed move: the decision on the position before it, and the facts.
ReviewedMove ReviewMove(const GameRecord& game, size_t move) {
    const RecordMove& played = game.Moves[move - 1];
    ReviewedMove r;
    r.Move = move;
    r.Side = played.Side;
    r.Played = played.Point;
    const TBoardCells before = BoardAfter(game, move - 1);
    const Explanation e = ExplainSeeded(before, played.Side);
    r.Engine = e.Answer;
    r.Opening = e.Stones == 0;
    r.Agree = !r.Opening && r.Engine.X == played.Point.X && r.Engine.Y == played.Point.Y;
    r.Best = e.Best;
    for (const HeatPoint& h : e.Heat)
        if (h.Point == played.Point) r.PlayedTotal = h.Total;
    if (r.PlayedTotal) r.Gap = r.Best.Total - *r.PlayedTotal;
    if (e.Searched)
        for (const ExplainedLine& line : e.Lines) {
            if (line.Candidate.X <= 0) continue;
            ++r.Examined;
            if (line.Candidate.X == played.Point.X && line.Candidate.Y == played.Point.Y)
                r.Rank = line.Slot;
        }
    const std::vector<BoardPoint> own = FivePoints(before, played.Side);
    const bool madeFive = std::find(own.begin(), own.end(), played.Point) != own.end();
    r.MissedFive = !own.empty() && !madeFive;
    if (!madeFive) {
        TBoardCells after = before;
        after.At(played.Point.X, played.Point.Y) = Symbol(played.Side);
        r.LeftFour = !FivePoints(after, ~played.Side).empty();
    }
    return r;
}

void Count(SideSummary& summary, const ReviewedMove& move, size_t game) {
    ++summary.Reviewed;
    if (!move.Opening) ++summary.Compared;
    if (move.Agree) ++summary.Agreed;
    if (move.Gap && *move.Gap > 0) summary.Worst.push_back({game, move.Move, *move.Gap});
}

// Keeps the three largest gaps, the earliest first among equal ones.
void KeepWorst(SideSummary& summary) {
    std::stable_sort(summary.Worst.begin(), summary.Worst.end(),
                     [](const WorstMove& a, const WorstMove& b) { return a.Gap > b.Gap; });
    if (summary.Worst.size() > WorstMovesShown) summary.Worst.resize(WorstMovesShown);
}

} // namespace

std::vector<BoardPoint> FivePoints(const TBoardCells& cells, Side side) {
    const char symbol = Symbol(side);
    cGameArray board = cGameArray::CreateFrom(cells, side);
    std::vector<BoardPoint> points;
    const int32_t n = cells.Size;
    for (int32_t y = 1; y <= n; ++y)
        for (int32_t x = 1; x <= n; ++x) {
            const BoardPoint point{x, y};
            if (!board.IsFree(point) || !NextToStone(board, point, symbol)) continue;
            const char was = board.Cells.At(x, y);
            board.Cells.At(x, y) = symbol;
            if (board.FiveThrough(point)) points.push_back(point);
            board.Cells.At(x, y) = was;
        }
    return points;
}

Explanation ExplainBefore(const GameRecord& game, size_t move) {
    return ExplainSeeded(BoardAfter(game, move - 1), SideAfter(game, move - 1));
}

FileReview ReviewFile(const RecordsRead& read, const ReviewOptions& options) {
    FileReview file;
    // Every decision of the file is one task: a reviewed move, or the
    // position after the last move of a game.
    struct Task {
        size_t Game;
        size_t Move; // 0: after the last move
    };
    std::vector<Task> tasks;
    for (const GameRead& g : read.Games) {
        if (!g.Game) {
            ++file.Refused;
            continue;
        }
        GameReview review;
        review.Index = g.Index;
        review.Game = *g.Game;
        const size_t at = file.Games.size();
        for (size_t m = 1; m <= review.Game.Moves.size(); ++m)
            if (!options.Side || review.Game.Moves[m - 1].Side == *options.Side) {
                tasks.push_back({at, review.Moves.size() + 1});
                review.Moves.emplace_back();
                review.Moves.back().Move = m;
            }
        if (!GameIsOver(review.Game)) tasks.push_back({at, 0});
        file.Games.push_back(std::move(review));
    }
    platform::ParallelFor(tasks.size(), options.Jobs, [&](size_t i) {
        GameReview& review = file.Games[tasks[i].Game];
        if (tasks[i].Move == 0) {
            const size_t played = review.Game.Moves.size();
            review.Next =
                ExplainSeeded(BoardAfter(review.Game, played), SideAfter(review.Game, played));
        } else {
            ReviewedMove& slot = review.Moves[tasks[i].Move - 1];
            slot = ReviewMove(review.Game, slot.Move);
        }
    });
    for (GameReview& review : file.Games) {
        for (const ReviewedMove& move : review.Moves) {
            Count(move.Side == Side::X ? review.X : review.O, move, review.Index);
            Count(move.Side == Side::X ? file.X : file.O, move, review.Index);
        }
        KeepWorst(review.X);
        KeepWorst(review.O);
    }
    KeepWorst(file.X);
    KeepWorst(file.O);
    return file;
}

} // namespace fiverow
