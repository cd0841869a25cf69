#include "play/StrongSearch.h"

#include <algorithm>

#include "play/Evaluation.h"
#include "play/LeafFours.h"

namespace fiverow {

namespace {
constexpr int32_t Infinity = WinValue + 1;
constexpr int32_t MaxPly = MoveHistory::MaxPly - 1;
// The search of fours at each leaf.
constexpr LeafFoursLimits LeafLimits{.Fours = 8, .Nodes = 64};
// The search of the opponent's fours were the side to pass, at each node.
constexpr LeafFoursLimits PassLimits{.Fours = 8, .Nodes = 64};
// A fall of the root's value from one depth to the next that makes the
// search unsure of its move (half a stone's worth).
constexpr int32_t UnsureFall = 50;
// How far a quiet move near the leaves may lift the value, a ply.
constexpr int32_t FutilityMargin = 120;

// Table values of wins count from the node, not from the root.
int32_t ToTable(int32_t value, int32_t ply) {
    if (value > WinBound) return value + ply;
    if (value < -WinBound) return value - ply;
    return value;
}
int32_t FromTable(int32_t value, int32_t ply) {
    if (value > WinBound) return value - ply;
    if (value < -WinBound) return value + ply;
    return value;
}
} // namespace

StrongSearch::StrongSearch(ThreatBoard& board, SearchTable& table, Deadline& deadline,
                           const Weights& weights, uint64_t nodes, const LearnedValues* values)
    : Board(board), Table(table), Clock(deadline), Weigh(weights), NodeLimit(nodes),
      Values(values) {}

bool StrongSearch::Stopped() {
    if (Aborted) return true;
    if (!MayStop) return false;
    if (NodeLimit > 0 && Nodes >= NodeLimit) Aborted = true;
    // The clock every 64 asks: a node's searches of fours may take many
    // moves that are not counted as nodes.
    if (++Asks % 64 == 0 && Clock.Reached()) Aborted = true;
    return Aborted;
}

int32_t StrongSearch::Leaf(int32_t ply) {
    // A win by fours of the side to move is a win, found before the
    // position is valued.
    if (Board.Count(Board.ToMove(), PointThreat::FourThree) > 0)
        if (const int32_t plies = WinByFoursAtLeaf(Board, LeafLimits); plies > 0) {
            Nodes += 1;
            return WinValue - ply - plies;
        }
    return Evaluate(Board, Weigh, Values);
}

int32_t StrongSearch::Node(int32_t depth, int32_t alpha, int32_t beta, int32_t ply, bool pv) {
    ++Nodes;
    PvLength[ply] = 0;
    if (Stopped()) return 0;
    const Side me = Board.ToMove(), opp = ~me;
    if (Board.Count(me, PointThreat::Five) > 0) return WinValue - ply - 1;
    const int32_t oppFives = Board.Count(opp, PointThreat::Five);
    if (oppFives >= 2) return -(WinValue - ply - 2);
    if (oppFives == 0 && Board.Count(me, PointThreat::OpenFour) > 0) return WinValue - ply - 3;
    if (Board.Stones() == Board.Size() * Board.Size()) return 0;
    if (ply >= MaxPly) return Evaluate(Board, Weigh, Values);
    if (depth <= 0 && oppFives == 0 && Board.Count(opp, PointThreat::OpenFour) > 0 &&
        ply < 2 * Iteration)
        depth = 1; // the answers to his open three, before the position is valued
    if (depth <= 0) {
        if (oppFives == 0) return Leaf(ply);
        // The opponent's five point is taken before the position is valued.
        const Cell block = Board.FindThreat(opp, PointThreat::Five);
        Board.Play(block);
        const int32_t value = -Node(0, -beta, -alpha, ply + 1, false);
        Board.Undo();
        return value;
    }

    const uint64_t key = Board.HashWithMover();
    Cell tableMove = ThreatBoard::NoCell;
    if (const auto e = Table.Find(key)) {
        tableMove = e->Move;
        if (!pv && e->Depth >= depth) {
            const int32_t v = FromTable(e->Value, ply);
            if (e->Kind == SearchTable::Bound::Exact ||
                (e->Kind == SearchTable::Bound::Lower && v >= beta) ||
                (e->Kind == SearchTable::Bound::Upper && v <= alpha))
                return v;
        }
    }

    // A node the table does not know, far from the leaves, is searched a ply
    // shallower: its order is a guess.
    if (tableMove == ThreatBoard::NoCell && depth >= 4) --depth;
    // Near the leaves, off the principal line, the static value decides
    // two cuts; where the opponent threatens nothing, one far above beta holds.
    const bool nearLeaves = !pv && depth <= 3;
    const int32_t standing = nearLeaves ? Evaluate(Board, Weigh, Values) : 0;
    if (nearLeaves && beta > -WinBound && beta < WinBound && oppFives == 0 &&
        Board.Count(opp, PointThreat::OpenFour) == 0 &&
        Board.Count(opp, PointThreat::FourThree) == 0 && standing - FutilityMargin * depth >= beta)
        return standing;
    // Against the opponent's win by fours were the side to pass, only the
    // moves that may stop it.
    FoursLine against;
    if (oppFives == 0 && Board.Count(opp, PointThreat::OpenFour) == 0 &&
        Board.Count(opp, PointThreat::FourThree) > 0)
        against = WinByFoursIfPassing(Board, PassLimits);
    MoveList moves(Board, History, tableMove, ply, &against, Values);
    if (moves.Size() == 0) return Leaf(ply);
    // A forced reply is searched without using up depth.
    const int32_t next = moves.Size() == 1 ? depth : depth - 1;
    const int32_t alphaGiven = alpha;
    // Near the leaves, a quiet move cannot lift a value far below alpha.
    const bool futile = nearLeaves && depth <= 2 && moves.Of() == MoveList::Kind::All &&
                        alpha > -WinBound && alpha < WinBound &&
                        standing + FutilityMargin * depth <= alpha;
    int32_t best = -Infinity;
    Cell bestMove = moves[0];
    for (int32_t i = 0; i < moves.Size(); ++i) {
        const Cell m = moves[i];
        const bool quiet = moves.Of() == MoveList::Kind::All && moves.Quiet(Board, i);
        // Near the leaves, late quiet moves are left out.
        if (!pv && quiet && depth <= 2 && i >= 12 && best > -WinBound) break;
        if (futile && quiet && i > 0 && best > -WinBound) continue;
        // Late quiet moves are searched shallower, the later the shallower,
        // and a ply more where the move never cut off a search.
        int32_t reduction = 0;
        if (quiet && depth >= 3 && i >= 3)
            reduction = 1 + (i >= 8) + (i >= 20 && depth >= 5) +
                        (depth >= 4 && History.History[Index(me)][m] == 0);
        Board.Play(m);
        int32_t value;
        if (i == 0) {
            value = -Node(next, -beta, -alpha, ply + 1, pv);
        } else {
            value = -Node(next - reduction, -alpha - 1, -alpha, ply + 1, false);
            if (value > alpha && (reduction > 0 || pv))
                value = -Node(next, -beta, -alpha, ply + 1, pv);
        }
        Board.Undo();
        if (Aborted) return 0;
        if (value > best) {
            best = value;
            bestMove = m;
            if (value > alpha) {
                alpha = value;
                Pv[ply][0] = m;
                std::copy_n(Pv[ply + 1].begin(), PvLength[ply + 1], Pv[ply].begin() + 1);
                PvLength[ply] = PvLength[ply + 1] + 1;
                if (alpha >= beta) {
                    History.Cut(me, m, ply, depth);
                    break;
                }
            }
        }
    }
    const SearchTable::Bound kind = best >= beta        ? SearchTable::Bound::Lower
                                    : best > alphaGiven ? SearchTable::Bound::Exact
                                                        : SearchTable::Bound::Upper;
    Table.Store(key, depth, ToTable(best, ply), kind, bestMove);
    return best;
}

StrongSearch::Result StrongSearch::Run(const std::vector<Cell>& moves, int32_t depth) {
    Result result;
    result.Best = moves.front();
    std::vector<Cell> order = moves;
    const int32_t last = depth > 0 ? std::min(depth, MaxDepth) : MaxDepth;
    Cell lastBest = ThreatBoard::NoCell;
    int32_t lastValue = 0;
    for (int32_t d = std::min(FirstDepth, last); d <= last; ++d) {
        Iteration = d;
        int32_t alpha = -Infinity;
        Cell best = order.front();
        std::vector<Cell> line;
        for (size_t i = 0; i < order.size(); ++i) {
            Board.Play(order[i]);
            int32_t value;
            if (i == 0) {
                value = -Node(d - 1, -Infinity, Infinity, 1, true);
            } else {
                value = -Node(d - 1, -alpha - 1, -alpha, 1, false);
                if (value > alpha && !Aborted) value = -Node(d - 1, -Infinity, -alpha, 1, true);
            }
            Board.Undo();
            if (Aborted) break;
            if (value > alpha) {
                alpha = value;
                best = order[i];
                line.assign(1, best);
                line.insert(line.end(), Pv[1].begin(), Pv[1].begin() + PvLength[1]);
            }
        }
        if (Aborted) {
            // A depth stopped part way still tells a better move than the
            // last depth's, where one was found after the first move's
            // search had ended: its value is at least the first move's.
            if (best != order.front() && line.size() > 0)
                result = {best, alpha, d - 1, Nodes, line};
            break;
        }
        // The best move first at the next depth, the others as they were.
        order.erase(std::find(order.begin(), order.end(), best));
        order.insert(order.begin(), best);
        result = {best, alpha, d, Nodes, line};
        MayStop = true;
        if (Listener) {
            SearchProgress told{d, Nodes, alpha, {}};
            for (const Cell c : line) told.Line.push_back(ThreatBoard::PointOf(c));
            Listener->DepthDone(told);
        }
        if (alpha > WinBound || alpha < -WinBound) break;
        // A forced move is played after its first depth; a new depth
        // begins within more of the time where the last changed the move
        // or lowered the value.
        if (order.size() == 1 && Clock.Timed()) break;
        const bool unsure = d > 1 && (best != lastBest || alpha < lastValue - UnsureFall);
        lastBest = best;
        lastValue = alpha;
        if (Clock.PassedPercent(unsure ? Deadline::UnsurePercent : Deadline::SurePercent)) break;
    }
    result.Nodes = Nodes;
    return result;
}

} // namespace fiverow
