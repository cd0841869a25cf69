#include "play/LeafFours.h"

namespace fiverow {

namespace {

using Cell = ThreatBoard::Cell;

void Keep(FoursLine& line, Cell c) {
    if (line.Count < static_cast<int>(line.At.size())) line.At[line.Count++] = c;
}

// The plies to the five from here, attacker to move, or 0; line, where
// given, gets the fours and the five points of the win found, the five
// point of the last four or the open four's first five point last.
int32_t Attack(ThreatBoard& board, Side me, int32_t fours, uint32_t& nodes, FoursLine* line) {
    const Side opp = ~me;
    if (board.Count(me, PointThreat::Five) > 0) {
        if (line) Keep(*line, board.FindThreat(me, PointThreat::Five));
        return 1;
    }
    const int32_t oppFives = board.Count(opp, PointThreat::Five);
    if (oppFives >= 2 || fours <= 0) return 0;
    const Cell mustTake =
        oppFives == 1 ? board.FindThreat(opp, PointThreat::Five) : ThreatBoard::NoCell;
    if (mustTake != ThreatBoard::NoCell && board.ThreatAt(mustTake, me) < PointThreat::Four)
        return 0;
    if (mustTake == ThreatBoard::NoCell && board.Count(me, PointThreat::Four) == 0 &&
        board.Count(me, PointThreat::FourThree) == 0 && board.Count(me, PointThreat::OpenFour) == 0)
        return 0;

    ThreatBoard::Points moves;
    if (mustTake != ThreatBoard::NoCell) {
        moves.At[0] = mustTake;
        moves.Count = 1;
    } else {
        board.FourMoves(me, moves);
    }
    const int kept = line ? line->Count : 0;
    // Open fours first: they win at once.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < moves.Count; ++i) {
            const Cell m = moves.At[i];
            const PointThreat t = board.ThreatAt(m, me);
            if (t < PointThreat::Four || t == PointThreat::Five) continue;
            const bool open = t == PointThreat::OpenFour;
            if (open != (pass == 0)) continue;
            if (board.ForbiddenFor(me, m)) continue;
            if (nodes == 0) return 0;
            --nodes;
            board.Play(m, me);
            int32_t plies = 0;
            const Cell reply = board.FindThreat(me, PointThreat::Five);
            if (line) {
                // An open four's every five point: a stone of the other
                // side on one before the four makes it a four that is stopped.
                ThreatBoard::Points fivePoints;
                board.FivePoints(me, fivePoints);
                Keep(*line, m);
                for (int k = 0; k < fivePoints.Count; ++k)
                    if (board.ThreatAt(fivePoints.At[k], me) == PointThreat::Five)
                        Keep(*line, fivePoints.At[k]);
            }
            if (open || board.ForbiddenFor(opp, reply)) {
                plies = 3;
            } else {
                board.Play(reply, opp);
                const int32_t rest = Attack(board, me, fours - 1, nodes, line);
                board.Undo();
                if (rest > 0) plies = rest + 2;
            }
            board.Undo();
            if (plies > 0) return plies;
            if (line) line->Count = kept;
        }
    }
    return 0;
}

} // namespace

int32_t WinByFoursAtLeaf(ThreatBoard& board, const LeafFoursLimits& limits) {
    uint32_t nodes = limits.Nodes;
    return Attack(board, board.ToMove(), limits.Fours, nodes, nullptr);
}

FoursLine WinByFoursIfPassing(ThreatBoard& board, const LeafFoursLimits& limits) {
    uint32_t nodes = limits.Nodes;
    FoursLine line;
    // The attacker is to move after the pass and again after its stones
    // are taken back: a second pass gives the move back.
    board.Pass();
    if (Attack(board, board.ToMove(), limits.Fours, nodes, &line) == 0) line.Count = 0;
    board.Pass();
    return line;
}

} // namespace fiverow
