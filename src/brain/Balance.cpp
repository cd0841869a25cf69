// The analysis GUI's balance: one stone of the side to move (YXBALANCEONE
// bias), or one of its own and then one of the opponent's (YXBALANCETWO
// bias), that leave the side to move a judged chance nearest to 50 % plus
// the bias, in points of chance (analysis/Balance.h). The GUI places the
// bare r,c lines that follow on its board, in order.
#include <algorithm>
#include <charconv>
#include <string>

#include "analysis/Balance.h"
#include "analysis/Judgement.h"
#include "analysis/WinChance.h"
#include "brain/Brain.h"
#include "play/Deadline.h"

namespace fiverow {

Deadline Brain::TurnDeadline() {
    return Deadline({.Clock = &Clock,
                     .TurnMs = TimeoutTurn,
                     .MatchMs = TimeoutMatch,
                     .TimeLeftMs = TimeLeft,
                     .Stop = Input.get()});
}

void Brain::YxBalance(const std::string& command, const std::string& args, int32_t stones) {
    int64_t bias = 0;
    const auto [end, ec] = std::from_chars(args.data(), args.data() + args.size(), bias);
    if (!args.empty() && (ec != std::errc() || end != args.data() + args.size()))
        return Reply("ERROR " + command + " takes a bias in points of chance, as in " + command +
                     " 0 or " + command + " -10");
    const std::optional<Side> own = OwnSide();
    if (!own) return;
    const TBoardCells cells = Stones.CellsFor(*own);
    const int32_t free = cells.Size * cells.Size - StoneCount(cells);
    if (free < stones)
        return Reply("ERROR " + command + " places " + std::to_string(stones) +
                     (stones == 1 ? " stone" : " stones") + ", and the board has " +
                     std::to_string(free) + " free " + (free == 1 ? "point" : "points"));
    const int32_t aim = static_cast<int32_t>(std::clamp<int64_t>(
        500 + 10 * std::clamp<int64_t>(bias, -50, 50), LeastJudged, MostJudged));
    Deadline deadline = TurnDeadline();
    const BalancedStones b = BalanceStones(cells, *own, Played().value_or(fiverow::Rule::Freestyle),
                                           stones, aim, &deadline);
    const std::string mover(1, Symbol(*own));
    std::string placed = mover + " at " + FormatAnswer(b.Points[0]);
    if (stones == 2)
        placed += " and " + std::string(1, Symbol(~*own)) + " at " + FormatAnswer(b.Points[1]);
    const std::string aimed = ", aimed at " + ChanceWords(aim) + " (50 % and a bias of " +
                              std::to_string(bias) + " points for " + mover + ")";
    if (b.Judged)
        Reply("MESSAGE balance: " + placed + (stones == 1 ? " leaves " : " leave ") + mover +
              " a judged chance of " + ChanceWords(b.Chance) + aimed +
              ": the strong level's judgement at " + std::to_string(BalanceNodes) +
              " nodes a position, not a proof" +
              (b.Stopped ? "; stopped before every point was judged" : ""));
    else
        Reply("MESSAGE balance: stopped before any point was judged: " + placed +
              ", the first free " + (stones == 1 ? "point" : "points") + aimed);
    Stones.Set(b.Points[0], Owner::Mine);
    Reply(FormatAnswer(b.Points[0]));
    if (stones == 2) {
        Stones.Set(b.Points[1], Owner::Theirs);
        Reply(FormatAnswer(b.Points[1]));
    }
}

} // namespace fiverow
