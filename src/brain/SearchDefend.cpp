// The analysis GUI's defend search: which moves of the side to move lose by
// force to the opponent's win. Each free point is played and the review's
// one answer to "does the opponent now win by force?" is asked of it; a
// proven win marks the point lost (MESSAGE REALTIME LOSE), and every other
// point is said to leave no win within the limits, searched and not proven
// to hold. The brain then plays its move among the points not proven lost.
#include <string>
#include <vector>

#include "brain/Brain.h"
#include "solver/Forbidden.h"
#include "solver/ProvenWin.h"

namespace fiverow {

void Brain::YxSearchDefend() {
    if (Stones.IsFull()) return Reply("ERROR the board is full");
    const std::optional<Side> own = OwnSide();
    if (!own) return;
    const fiverow::Rule rule = Played().value_or(fiverow::Rule::Freestyle);
    const TBoardCells cells = Stones.CellsFor(*own);
    const Side opp = ~*own;
    const std::string them(1, Symbol(opp));

    // Were the side to pass, would the opponent win by force at all?
    const WinAnswer threat = ProvenWin(cells, opp, rule, Input.get());
    std::vector<BoardPoint> lost;
    size_t searched = 0, undecided = 0, free = 0;
    bool stopped = false;
    Reply("MESSAGE REALTIME REFRESH");
    if (threat.IsWin()) {
        for (int32_t y = 1; y <= cells.Size && !stopped; ++y)
            for (int32_t x = 1; x <= cells.Size && !stopped; ++x) {
                const BoardPoint p{x, y};
                if (cells.At(x, y) != ' ') continue;
                ++free;
                // Black may not play a forbidden point under renju: the GUI marks those.
                if (rule == fiverow::Rule::Renju && *own == Side::X &&
                    ForbiddenAt(cells, p) != ForbiddenKind::None)
                    continue;
                stopped = Input->Reached();
                if (stopped) break;
                const std::string point = FormatAnswer(p);
                Reply("MESSAGE REALTIME POS " + point);
                TBoardCells after = cells;
                after.At(x, y) = Symbol(*own);
                const WinAnswer win = ProvenWin(after, opp, rule, Input.get());
                ++searched;
                if (win.Outcome == WinAnswer::Result::Undecided) ++undecided;
                Reply("MESSAGE REALTIME DONE " + point);
                if (win.IsWin()) {
                    lost.push_back(p);
                    Reply("MESSAGE REALTIME LOSE " + point);
                }
            }
    }

    // The words: what is proven, and what is only searched.
    std::string words;
    if (!threat.IsWin())
        words = them + " has no win within the limits even were " + std::string(1, Symbol(*own)) +
                " to pass, so no move is proven to lose to one";
    else
        words = std::to_string(lost.size()) + " of the " + std::to_string(searched) +
                " moves searched lose by force: " + them +
                " then wins (the review's proof: fours within 20 moves, threats within 4); the "
                "other " +
                std::to_string(searched - lost.size()) + " leave " + them +
                " no win within the limits (searched, not proven to hold" +
                (undecided ? ", " + std::to_string(undecided) + " of them undecided" : "") + ")" +
                (stopped ? "; the search was stopped before every point was searched" : "");
    Reply("MESSAGE " + words);

    // The move: the level's, among the points not proven lost (all of them
    // where every point is).
    const CandidateRows kept = Blocked;
    bool anyLeft = false;
    for (int32_t y = 1; y <= cells.Size && !anyLeft; ++y)
        for (int32_t x = 1; x <= cells.Size && !anyLeft; ++x)
            anyLeft = cells.At(x, y) == ' ' && !HasPoint(Blocked, {x, y}) &&
                      std::find(lost.begin(), lost.end(), BoardPoint{x, y}) == lost.end();
    if (anyLeft)
        for (const BoardPoint& p : lost) AddPoint(Blocked, p);
    Move(nullptr,
         [&](const MoveRecord& answer) { Reply("MESSAGE REALTIME BEST " + FormatAnswer(answer)); });
    Blocked = kept;
}

} // namespace fiverow
