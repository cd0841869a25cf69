/*
 * Lists candidate points, puts each on a copy of the board and has one StrongPlayer judge the
 * result, keeping the stones whose chance lies nearest the aim. For two stones, a first pass ranks
 * the opening stones by distance from the aim, and a second tries replies to the front-runners
 * alone. The stop is asked before each judgement, and unjudged free points are returned when no
 * complete choice was judged.
 */
#include "analysis/Balance.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "analysis/Judgement.h"
#include "play/StrongLevel.h"
#include "solver/Forbidden.h"

namespace fiverow {

namespace {
// The reach of a candidate from the stones (or the centre of an empty board).
constexpr int32_t Reach = 2;

// The free points within Reach of a stone, or of the centre on an empty
// board, that side may play under rule, in scan order; any free point where
// there are none.
std::vector<BoardPoint> Candidates(const TBoardCells& cells, Side side, Rule rule) {
    const bool empty = StoneCount(cells) == 0;
    // The centre rounds up on odd sizes and down to the lower middle on even ones: size 15 gives
    // 8, size 20 gives 10, so an empty 20 board offers 8 to 12 each way.
    const int32_t centre = (cells.Size + 1) / 2;
    std::vector<BoardPoint> points, anyFree;
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x) {
            if (cells.At(x, y) != ' ') continue;
            anyFree.push_back({x, y});
            const bool near = empty ? std::abs(x - centre) <= Reach && std::abs(y - centre) <= Reach
                                    : StoneWithin(cells, {x, y}, Reach);
            if (!near) continue;
            // The forbidden test comes last, so it runs only for free points already near, and
            // only for X under Renju.
            if (rule == Rule::Renju && side == Side::X &&
                ForbiddenAt(cells, {x, y}) != ForbiddenKind::None)
                continue;
            points.push_back({x, y});
        }
    return points.empty() ? anyFree : points;
}

TBoardCells With(TBoardCells cells, BoardPoint p, Side side) {
    cells.At(p.X, p.Y) = Symbol(side);
    return cells;
}
} // namespace

// The square includes p itself, so an occupied p counts. Bounds are tested before At, which keeps
// points near the edge from reading outside the board.
bool StoneWithin(const TBoardCells& cells, BoardPoint p, int32_t reach) {
    for (int32_t dy = -reach; dy <= reach; ++dy)
        for (int32_t dx = -reach; dx <= reach; ++dx) {
            const int32_t x = p.X + dx, y = p.Y + dy;
            if (x >= 1 && y >= 1 && x <= cells.Size && y <= cells.Size && cells.At(x, y) != ' ')
                return true;
        }
    return false;
}

BalancedStones BalanceStones(const TBoardCells& cells, Side side, Rule rule, int32_t stones,
                             int32_t aim, SearchStop* stop) {
    StrongPlayer judge;
    const auto chanceAfter = [&](const TBoardCells& after, Side next) {
        const int32_t x = JudgePosition(judge, after, next, rule, BalanceNodes).XChance;
        // Chances are in thousandths and the two sides' sum to 1000: an XChance of 620 is 380 for
        // O.
        return side == Side::X ? x : 1000 - x;
    };
    const auto distance = [&](int32_t chance) { return std::abs(chance - aim); };
    BalancedStones best;
    const auto consider = [&](std::vector<BoardPoint> points, int32_t chance) {
        // The strict comparison keeps the earlier choice on a tie. Testing Judged first stops the
        // default Chance of 500 from competing as if it were a result.
        if (!best.Judged || distance(chance) < distance(best.Chance)) {
            best.Points = std::move(points);
            best.Chance = chance;
            best.Judged = true;
        }
    };
    // The assignment latches: once the stop is reached, Stopped stays true and later calls return
    // at once without asking again.
    const auto stopped = [&] { return best.Stopped = best.Stopped || (stop && stop->Reached()); };

    struct First {
        BoardPoint Point;
        int32_t Chance;
    };
    std::vector<First> firsts;
    const std::vector<BoardPoint> points = Candidates(cells, side, rule);
    for (const BoardPoint& p : points) {
        if (stopped()) break;
        firsts.push_back({p, chanceAfter(With(cells, p, side), ~side)});
    }
    if (stones == 1) {
        for (const First& f : firsts) consider({f.Point}, f.Chance);
    } else {
        // A stable sort keeps scan order among equally distant first stones, so the cut below is
        // repeatable.
        std::stable_sort(firsts.begin(), firsts.end(), [&](const First& a, const First& b) {
            return distance(a.Chance) < distance(b.Chance);
        });
        if (firsts.size() > BalanceFirstStones) firsts.resize(BalanceFirstStones);
        for (const First& f : firsts) {
            const TBoardCells after = With(cells, f.Point, side);
            for (const BoardPoint& q : Candidates(after, ~side, rule)) {
                if (stopped()) break;
                // After both stones it is side's turn again, hence side as the next to move.
                consider({f.Point, q}, chanceAfter(With(after, q, ~side), side));
            }
        }
    }
    if (!best.Judged) {
        // Stopped before any judgement: the first free points, unjudged.
        TBoardCells left = cells;
        for (int32_t y = 1; y <= left.Size; ++y)
            for (int32_t x = 1; x <= left.Size; ++x)
                if (left.At(x, y) == ' ' && static_cast<int32_t>(best.Points.size()) < stones) {
                    best.Points.push_back({x, y});
                    left.At(x, y) = 'x';
                }
    }
    return best;
}

} // namespace fiverow
