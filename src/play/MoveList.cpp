#include "play/MoveList.h"

#include <algorithm>

#include "play/FoursDefence.h"

namespace fiverow {

namespace {
// The order of what a stone makes for the side to move, by PointThreat.
constexpr std::array<int32_t, PointThreatCount> AttackOrder = {0,     0,      6000,    300000,
                                                               20000, 600000, 2000000, 10000000};
// And of what it takes from the opponent, where his stone would make it.
constexpr std::array<int32_t, PointThreatCount> DefenceOrder = {0,    0,      4000,    100000,
                                                                3000, 200000, 1000000, 5000000};
constexpr int32_t TableMoveScore = 1 << 30;
constexpr int32_t KillerScore = 5000;

// The order of moves: the highest score first; among equal ones, the board's.
bool Before(const MoveList::Scored& a, const MoveList::Scored& b) {
    return a.Score != b.Score ? a.Score > b.Score : a.Move < b.Move;
}
} // namespace

void MoveHistory::Cut(Side side, ThreatBoard::Cell move, int32_t ply, int32_t depth) {
    int32_t& h = History[Index(side)][move];
    h = std::min(h + depth * depth, 1 << 20);
    if (ply < MaxPly && Killers[ply][0] != move) {
        Killers[ply][1] = Killers[ply][0];
        Killers[ply][0] = move;
    }
}

MoveList::MoveList(const ThreatBoard& board, const MoveHistory& history, Cell tableMove,
                   int32_t ply, const FoursLine* against, const LearnedValues* values) {
    const Side me = board.ToMove(), opp = ~me;
    const bool fiveThreat = board.Count(opp, PointThreat::Five) > 0;
    const bool openFourThreat = board.Count(opp, PointThreat::OpenFour) > 0;
    const bool foursThreat = against && against->Count > 0;
    ZoneCells onLine;
    if (foursThreat) onLine = FoursDefence(board, *against);
    Listed = fiveThreat || openFourThreat || foursThreat ? Kind::Answers : Kind::All;
    for (const Cell c : board.BoardCells()) {
        if (!board.IsEmpty(c)) continue;
        const PointThreat attack = board.ThreatAt(c, me), defence = board.ThreatAt(c, opp);
        if (fiveThreat) {
            if (defence != PointThreat::Five && attack != PointThreat::Five) continue;
        } else if (openFourThreat || foursThreat) {
            if (attack < PointThreat::Four && !onLine.test(c) &&
                !board.HasLineAtLeast(c, opp, Pattern::Four))
                continue;
        } else if (!board.IsCandidate(c)) {
            continue;
        }
        // Under renju black never plays a forbidden point.
        if (board.ForbiddenFor(me, c)) continue;
        const int32_t worth = values ? values->MineByCode[board.CodeAt(c, me)] +
                                           values->TheirsByCode[board.CodeAt(c, opp)]
                                     : board.WorthAt(c, me) + board.WorthAt(c, opp);
        int32_t score = AttackOrder[static_cast<int>(attack)] +
                        DefenceOrder[static_cast<int>(defence)] + worth +
                        history.History[Index(me)][c] / 16;
        if (ply < MoveHistory::MaxPly &&
            (history.Killers[ply][0] == c || history.Killers[ply][1] == c))
            score += KillerScore;
        if (c == tableMove) score = TableMoveScore;
        Moves[Count++] = {c, score};
    }
}

MoveList::Cell MoveList::operator[](int32_t i) {
    // The first few are picked one at a time, the rest sorted at once.
    constexpr int32_t Picked = 4;
    while (Ordered <= i) {
        if (Ordered >= Picked) {
            std::sort(Moves.begin() + Ordered, Moves.begin() + Count, Before);
            Ordered = Count;
            break;
        }
        std::iter_swap(Moves.begin() + Ordered,
                       std::min_element(Moves.begin() + Ordered, Moves.begin() + Count, Before));
        ++Ordered;
    }
    return Moves[i].Move;
}

bool MoveList::Quiet(const ThreatBoard& board, int32_t i) const {
    const Cell c = Moves[i].Move;
    const Side me = board.ToMove();
    return board.ThreatAt(c, me) < PointThreat::OpenThree &&
           board.ThreatAt(c, ~me) < PointThreat::OpenThree;
}

} // namespace fiverow
