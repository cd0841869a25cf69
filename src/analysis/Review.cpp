#include "analysis/Review.h"

#include <algorithm>
#include <cctype>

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
    r.Scripted = ScriptedNote(played.Note);
    const std::vector<BoardPoint> own = FivePoints(before, played.Side);
    const bool madeFive = std::find(own.begin(), own.end(), played.Point) != own.end();
    r.MissedFive = !own.empty() && !madeFive;
    if (!madeFive) {
        TBoardCells after = before;
        after.At(played.Point.X, played.Point.Y) = Symbol(played.Side);
        // A four of the opponent's that one stone could still have stopped.
        r.LeftFour = !FivePoints(after, ~played.Side).empty() &&
                     FivePoints(before, ~played.Side).size() == 1;
    }
    return r;
}

// The most moves tried for a move that would have held: a search by fours
// each against a win by fours, a full search each against a win by threats.
constexpr size_t HoldingTries = 24;
constexpr size_t HoldingTriesAgainstThreats = 4;

// A move of side on before after which the other side has no win (none
// within the limits, not merely undecided), trying the engine's answer
// first, then the points of the other side's winning line, then every free
// point in scan order. allLose tells whether every free point was tried and
// lost.
std::optional<BoardPoint> HoldingMove(const TBoardCells& before, Side side, BoardPoint engine,
                                      const ForcedWin& losing, bool& allLose) {
    std::vector<BoardPoint> tries;
    auto add = [&](BoardPoint p) {
        if (p.X >= 1 && p.X <= before.Size && p.Y >= 1 && p.Y <= before.Size &&
            !IsStone(before.At(p.X, p.Y)) &&
            std::find(tries.begin(), tries.end(), p) == tries.end())
            tries.push_back(p);
    };
    add(engine);
    for (const BoardPoint p : losing.Line) add(p);
    for (int32_t y = 1; y <= before.Size; ++y)
        for (int32_t x = 1; x <= before.Size; ++x) add({x, y});
    ThreatSolver solver(before, ReviewLimits);
    const bool fours = losing.Kind == WinKind::Fours;
    allLose = true;
    for (size_t i = 0; i < tries.size(); ++i) {
        if (i == (fours ? HoldingTries : HoldingTriesAgainstThreats)) {
            allLose = false;
            break;
        }
        const WinAnswer w =
            fours ? solver.WinByFoursAfter(tries[i], side) : solver.WinAfter(tries[i], side);
        if (w.Outcome == WinAnswer::Result::None) {
            allLose = false;
            return tries[i];
        }
        if (w.Outcome == WinAnswer::Result::Undecided) allLose = false;
    }
    return std::nullopt;
}

// The solver's facts of a reviewed move, from the wins of the positions
// before and after it.
void SolveFacts(const GameReview& game, ReviewedMove& r) {
    const size_t k = r.Move;
    const Side mover = r.Side, other = ~mover;
    r.WinBefore = game.Wins[k - 1];
    const WinAnswer& after = game.Wins[k];
    const TBoardCells before = BoardAfter(game.Game, k - 1);
    const TBoardCells afterCells = BoardAfter(game.Game, k);
    const bool madeFive = FiveOwner(afterCells) == mover;
    if (r.WinBefore.IsWin() && !madeFive && !(r.WinBefore.Win->Line.front() == r.Played)) {
        ThreatSolver solver(afterCells, ReviewLimits);
        if (r.WinBefore.Win->Kind == WinKind::Fours)
            r.MissedWin = !solver.LostByFours(other);
        else
            // Sure only when the mover has no win left even if the opponent passed.
            r.MissedWin = solver.Win(mover).Outcome == WinAnswer::Result::None;
    }
    if (!after.IsWin()) return;
    // Lost already: the opponent's last move was the first of a win it held
    // (every reply loses to a forced win), or every move leaves a win by fours.
    const RecordMove* last = k >= 2 ? &game.Game.Moves[k - 2] : nullptr;
    const WinAnswer* held = k >= 2 ? &game.Wins[k - 2] : nullptr;
    r.AlreadyLost = last && held->IsWin() && held->Win->Line.front() == last->Point;
    if (!r.AlreadyLost && !r.WinBefore.IsWin())
        r.AlreadyLost = ThreatSolver(before, ReviewLimits).LostByFours(mover);
    if (r.AlreadyLost) return;
    bool allLose = false;
    r.HeldBy = HoldingMove(before, mover, {r.Engine.X, r.Engine.Y}, *after.Win, allLose);
    if (allLose) {
        // Every move lost: the mover was lost by threats.
        r.AlreadyLost = true;
        return;
    }
    r.LosingMove = true;
    r.Losing = after.Win;
}

void Count(SideSummary& summary, const ReviewedMove& move) {
    ++summary.Reviewed;
    if (move.Scripted) ++summary.Scripted;
    if (!move.Opening && !move.Scripted) ++summary.Compared;
    if (move.Agree && !move.Scripted) ++summary.Agreed;
}

// A move's place among the worst, if it has one: losing moves and missed
// wins first, then the other moves that differ from the engine's answer.
std::optional<WorstMove> WorstEntry(const ReviewedMove& move, size_t game) {
    if (move.Scripted || move.AlreadyLost) return std::nullopt;
    if (move.LosingMove) return WorstMove{game, move.Move, WorstWhy::LosingMove, move.Gap};
    if (move.MissedWin) return WorstMove{game, move.Move, WorstWhy::MissedWin, move.Gap};
    if (move.Agree || move.Opening) return std::nullopt;
    return WorstMove{game, move.Move, WorstWhy::Gap, move.Gap};
}

// The order of the worst: losing moves and missed wins as played, then the
// largest gap first, a move next to no stone (no gap) after the positive
// gaps; the earlier first among equals.
void KeepWorst(std::vector<WorstMove>& worst) {
    auto rank = [](const WorstMove& w) {
        if (w.Why != WorstWhy::Gap) return std::pair<int, int64_t>{0, 0};
        if (!w.Gap) return std::pair<int, int64_t>{2, 0};
        return std::pair<int, int64_t>{*w.Gap > 0 ? 1 : 3, -static_cast<int64_t>(*w.Gap)};
    };
    std::stable_sort(worst.begin(), worst.end(),
                     [&](const WorstMove& a, const WorstMove& b) { return rank(a) < rank(b); });
    if (worst.size() > WorstMovesShown) worst.resize(WorstMovesShown);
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

bool ScriptedNote(const std::string& note) {
    std::string lower = note;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("opening move") != std::string::npos;
}

std::optional<Side> WinHolder(const GameReview& game, size_t count) {
    if (count >= game.Wins.size() || !game.Wins[count].IsWin()) return std::nullopt;
    return SideAfter(game.Game, count);
}

Explanation ExplainBefore(const GameRecord& game, size_t move) {
    return ExplainSeeded(BoardAfter(game, move - 1), SideAfter(game, move - 1));
}

FileReview ReviewFile(const RecordsRead& read, const ReviewOptions& options) {
    FileReview file;
    // Every decision of the file is one task: a reviewed move, or the
    // position after the last move of a game; the solver's wins of every
    // position are tasks of their own, before the facts that use them.
    struct Task {
        size_t Game;
        size_t Move; // 0: after the last move
    };
    std::vector<Task> tasks, positions;
    for (const GameRead& g : read.Games) {
        if (options.Game && g.Index != *options.Game) continue;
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
        if (options.Facts) {
            review.Wins.resize(review.Game.Moves.size() + 1);
            for (size_t k = 0; k <= review.Game.Moves.size(); ++k) positions.push_back({at, k});
        }
        file.Games.push_back(std::move(review));
    }
    platform::ParallelFor(positions.size(), options.Jobs, [&](size_t i) {
        GameReview& review = file.Games[positions[i].Game];
        const size_t k = positions[i].Move;
        ThreatSolver solver(BoardAfter(review.Game, k), ReviewLimits);
        review.Wins[k] = solver.Win(SideAfter(review.Game, k));
    });
    platform::ParallelFor(tasks.size(), options.Jobs, [&](size_t i) {
        GameReview& review = file.Games[tasks[i].Game];
        if (tasks[i].Move == 0) {
            const size_t played = review.Game.Moves.size();
            review.Next =
                ExplainSeeded(BoardAfter(review.Game, played), SideAfter(review.Game, played));
        } else {
            ReviewedMove& slot = review.Moves[tasks[i].Move - 1];
            slot = ReviewMove(review.Game, slot.Move);
            if (options.Facts) SolveFacts(review, slot);
        }
    });
    for (GameReview& review : file.Games) {
        for (const ReviewedMove& move : review.Moves) {
            SideSummary& game = move.Side == Side::X ? review.X : review.O;
            SideSummary& all = move.Side == Side::X ? file.X : file.O;
            Count(game, move);
            Count(all, move);
            if (move.MissedWin && !game.FirstMissedWin) game.FirstMissedWin = move.Move;
            if (move.LosingMove && !game.FirstLosingMove) game.FirstLosingMove = move.Move;
            if (const std::optional<WorstMove> w = WorstEntry(move, review.Index)) {
                game.Worst.push_back(*w);
                all.Worst.push_back(*w);
            }
        }
        KeepWorst(review.X.Worst);
        KeepWorst(review.O.Worst);
    }
    KeepWorst(file.X.Worst);
    KeepWorst(file.O.Worst);
    return file;
}

} // namespace fiverow
