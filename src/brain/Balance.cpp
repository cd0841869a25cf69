// The analysis GUI's balance: one stone of the side to move (YXBALANCEONE
// bias), or one of its own and then one of the opponent's (YXBALANCETWO
// bias), chosen so that the strong level's judged chance of the side to move
// afterwards is nearest to 50 % plus the bias, in points of chance. The GUI
// places the bare r,c lines that follow on its board, in order.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/Judgement.h"
#include "brain/Brain.h"
#include "play/StrongLevel.h"
#include "solver/Forbidden.h"

namespace fiverow {

namespace {
// The nodes of each judgement: many positions are judged for one answer.
constexpr uint64_t BalanceNodes = 4000;
// The first stones of two that are tried with every second stone.
constexpr size_t FirstStonesTried = 6;
// The reach of a candidate from the stones (or the centre of an empty board).
constexpr int32_t Reach = 2;

// The free points within Reach of a stone, or of the centre on an empty
// board, that side may play under rule, in scan order.
std::vector<BoardPoint> Candidates(const TBoardCells& cells, Side side, Rule rule) {
    const bool empty = StoneCount(cells) == 0;
    const int32_t centre = (cells.Size + 1) / 2;
    std::vector<BoardPoint> points;
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x) {
            if (cells.At(x, y) != ' ') continue;
            bool near = empty && std::abs(x - centre) <= Reach && std::abs(y - centre) <= Reach;
            for (int32_t dy = -Reach; dy <= Reach && !near; ++dy)
                for (int32_t dx = -Reach; dx <= Reach && !near; ++dx) {
                    const int32_t nx = x + dx, ny = y + dy;
                    near = nx >= 1 && ny >= 1 && nx <= cells.Size && ny <= cells.Size &&
                           cells.At(nx, ny) != ' ';
                }
            if (!near) continue;
            if (rule == Rule::Renju && side == Side::X &&
                ForbiddenAt(cells, {x, y}) != ForbiddenKind::None)
                continue;
            points.push_back({x, y});
        }
    return points;
}

std::string Percent(int32_t tenths) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", tenths / 10.0);
    return text;
}
} // namespace

void Brain::YxBalance(const std::string& command, const std::string& args, int32_t stones) {
    int64_t bias = 0;
    const auto [end, ec] = std::from_chars(args.data(), args.data() + args.size(), bias);
    if (!args.empty() && (ec != std::errc() || end != args.data() + args.size()))
        return Reply("ERROR " + command + " takes a bias in points of chance, as in " + command +
                     " 0 or " + command + " -10");
    const std::optional<Side> own = OwnSide();
    if (!own) return;
    const fiverow::Rule rule = Played().value_or(fiverow::Rule::Freestyle);
    const TBoardCells cells = Stones.CellsFor(*own);
    const int32_t free = cells.Size * cells.Size - StoneCount(cells);
    if (free < stones)
        return Reply("ERROR " + command + " places " + std::to_string(stones) +
                     (stones == 1 ? " stone" : " stones") + ", and the board has " +
                     std::to_string(free) + " free " + (free == 1 ? "point" : "points"));
    // The side to move's chance aimed at, in tenths of a percent.
    const int32_t target = static_cast<int32_t>(std::clamp<int64_t>(
        500 + 10 * std::clamp<int64_t>(bias, -50, 50), LeastJudged, MostJudged));
    StrongPlayer judge;
    const auto ownChance = [&](const TBoardCells& after, Side next) {
        const int32_t x = JudgePosition(judge, after, next, rule, BalanceNodes).XChance;
        return *own == Side::X ? x : 1000 - x;
    };
    struct Tried {
        std::vector<BoardPoint> Points;
        int32_t Chance = 500;
    };
    std::optional<Tried> best;
    const auto consider = [&](const Tried& t) {
        if (!best || std::abs(t.Chance - target) < std::abs(best->Chance - target)) best = t;
    };
    std::vector<Tried> firsts;
    std::vector<BoardPoint> points = Candidates(cells, *own, rule);
    // Where no point near the stones may be played, any free point.
    if (points.empty())
        for (int32_t y = 1; y <= cells.Size; ++y)
            for (int32_t x = 1; x <= cells.Size; ++x)
                if (cells.At(x, y) == ' ') points.push_back({x, y});
    bool stopped = false;
    for (const BoardPoint& p : points) {
        if ((stopped = Input->Reached())) break;
        TBoardCells after = cells;
        after.At(p.X, p.Y) = Symbol(*own);
        firsts.push_back({{p}, ownChance(after, ~*own)});
    }
    if (stones == 1) {
        for (const Tried& t : firsts) consider(t);
    } else {
        std::stable_sort(firsts.begin(), firsts.end(), [&](const Tried& a, const Tried& b) {
            return std::abs(a.Chance - target) < std::abs(b.Chance - target);
        });
        if (firsts.size() > FirstStonesTried) firsts.resize(FirstStonesTried);
        for (const Tried& first : firsts) {
            TBoardCells after = cells;
            after.At(first.Points[0].X, first.Points[0].Y) = Symbol(*own);
            std::vector<BoardPoint> seconds = Candidates(after, ~*own, rule);
            if (seconds.empty())
                for (int32_t y = 1; y <= after.Size; ++y)
                    for (int32_t x = 1; x <= after.Size; ++x)
                        if (after.At(x, y) == ' ') seconds.push_back({x, y});
            for (const BoardPoint& q : seconds) {
                if ((stopped = stopped || Input->Reached())) break;
                TBoardCells both = after;
                both.At(q.X, q.Y) = Symbol(~*own);
                consider({{first.Points[0], q}, ownChance(both, *own)});
            }
        }
    }
    // Stopped before any was judged: the first candidate, unjudged.
    if (!best) {
        Tried t{{points.front()}, 500};
        if (stones == 2) {
            TBoardCells after = cells;
            after.At(t.Points[0].X, t.Points[0].Y) = Symbol(*own);
            for (int32_t y = 1; y <= after.Size && t.Points.size() < 2; ++y)
                for (int32_t x = 1; x <= after.Size && t.Points.size() < 2; ++x)
                    if (after.At(x, y) == ' ') t.Points.push_back({x, y});
        }
        best = t;
    }
    const std::string mover(1, Symbol(*own));
    std::string placed = mover + " at " + FormatAnswer(best->Points[0]);
    if (stones == 2)
        placed += " and " + std::string(1, Symbol(~*own)) + " at " + FormatAnswer(best->Points[1]);
    Reply("MESSAGE balance: " + placed + (stones == 1 ? " leaves " : " leave ") + mover +
          " a judged chance of " + Percent(best->Chance) + ", aimed at " + Percent(target) +
          " (50 % and a bias of " + std::to_string(bias) + " points for " + mover +
          "): the strong level's judgement at " + std::to_string(BalanceNodes) +
          " nodes a position, not a proof" +
          (stopped ? "; stopped before every point was judged" : ""));
    Stones.Set(best->Points[0], Owner::Mine);
    Reply(FormatAnswer(best->Points[0]));
    if (stones == 2) {
        Stones.Set(best->Points[1], Owner::Theirs);
        Reply(FormatAnswer(best->Points[1]));
    }
}

} // namespace fiverow
