#include "play/StrongLevel.h"

#include <algorithm>
#include <cstdlib>

#include "play/Deadline.h"
#include "play/Evaluation.h"
#include "play/MoveList.h"
#include "play/SearchThreads.h"
#include "play/StrongSearch.h"
#include "solver/ThreatBoard.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

namespace {
// The part of the turn's planned time the solver may take at the root, in percent.
constexpr int64_t SolverPercent = 10;
// The solver's limits at the root: each search's nodes, and the length of
// a win by threats.
constexpr uint64_t SolverNodes = 20000;
constexpr int32_t SolverThreats = 8;
// The nodes of all the solver's searches at the root, past which no more
// moves are tried against the opponent's win.
constexpr uint64_t SolverFilterNodes = 5 * SolverNodes;

// The solver's stop: the deadline's stop from outside, or its share of the time.
class SolverStop final : public SearchStop {
public:
    explicit SolverStop(Deadline& deadline) : Time(deadline) {}
    bool Reached() override { return Time.PassedPercent(SolverPercent); }

private:
    Deadline& Time;
};

uint64_t TableBytes(const PlayLimits& limits) {
    if (limits.MemoryBytes == 0) return SearchTable::DefaultBytes;
    return std::clamp<uint64_t>(limits.MemoryBytes / 2, SearchTable::MinBytes,
                                SearchTable::DefaultBytes);
}

MoveRecord RecordOf(BoardPoint p) {
    return MoveRecord{p.X, p.Y};
}

// The answer that plays the first move of a proven win.
LevelAnswer Winning(const ForcedWin& win, uint64_t nodes) {
    LevelAnswer answer;
    answer.Move = RecordOf(win.Line.front());
    answer.Why = LevelAnswer::Reason::PlaysWin;
    answer.Known = LevelAnswer::Outcome::Win;
    answer.Proof = win;
    answer.Line = win.Line;
    answer.Nodes = nodes;
    return answer;
}
} // namespace

const LearnedValues* ValuesPlayed(const PlayLimits& limits) {
    if (limits.WeightsOnly) return nullptr;
    if (limits.Values && limits.Values->Played == limits.Played) return limits.Values;
    return BuiltInValues(limits.Played);
}

StrongPlayer::StrongPlayer(const Weights& weights)
    : Weigh(weights), Worths(PointWorths(weights)), Table(std::make_unique<SearchTable>()),
      Proofs(ProofTable::DefaultBytes) {}

void StrongPlayer::Forget() {
    Table->Clear();
    Proofs.Clear();
}

LevelAnswer StrongPlayer::Decide(const TBoardCells& cells, Side own, const PlayLimits& limits) {
    Deadline deadline(limits, cells.Size * cells.Size - StoneCount(cells));
    const uint64_t bytes = TableBytes(limits);
    if (Table->Bytes() != bytes) Table = std::make_unique<SearchTable>(bytes);
    const bool repeatable = limits.Depth > 0 || limits.Nodes > 0;
    if (repeatable) Forget();
    Table->NextMove();

    const Rule rule = limits.Played;
    // The values asked for, where they are the rule's, or those built in.
    const LearnedValues* values = ValuesPlayed(limits);
    // Large (its lines and lists): kept off the stack. With learned values
    // the board sums those alone: their order replaces the weights' worths.
    const ThreatBoard::WorthTable* worths = values ? nullptr : &Worths;
    const auto made =
        std::make_unique<ThreatBoard>(cells, rule, own, worths, values ? &values->Table : nullptr);
    ThreatBoard& board = *made;
    LevelAnswer answer;
    answer.Why = LevelAnswer::Reason::Search;
    const auto blocked = [&](ThreatBoard::Cell c) {
        return HasPoint(limits.Blocked, ThreatBoard::PointOf(c));
    };
    if (board.Stones() == 0) {
        const int32_t centre = (cells.Size + 1) / 2;
        BoardPoint first{centre, centre};
        // A blocked centre: the free point nearest to it, the first in scan order.
        int32_t nearest = cells.Size;
        if (HasPoint(limits.Blocked, first))
            for (int32_t y = 1; y <= cells.Size; ++y)
                for (int32_t x = 1; x <= cells.Size; ++x) {
                    const int32_t d = std::max(std::abs(x - centre), std::abs(y - centre));
                    if (d < nearest && !HasPoint(limits.Blocked, {x, y})) {
                        nearest = d;
                        first = {x, y};
                    }
                }
        if (HasPoint(limits.Blocked, first)) return answer; // every point is blocked
        answer.Move = RecordOf(first);
        answer.Line = {first};
        return answer;
    }
    if (board.Stones() == cells.Size * cells.Size) return answer; // no free point
    const Side opp = ~own;
    // The board's fives are the rule's.
    const auto fivePoint = [&](Side side) -> std::optional<BoardPoint> {
        const auto five = board.FindThreat(side, PointThreat::Five);
        if (five == ThreatBoard::NoCell) return std::nullopt;
        return ThreatBoard::PointOf(five);
    };
    if (const auto five = fivePoint(own); five && !HasPoint(limits.Blocked, *five)) {
        ForcedWin win;
        win.Line = {*five};
        win.Forced = {false};
        return Winning(win, 0);
    }

    SolverStop stop(deadline);
    ThreatSolver solver(
        cells, {.Fours = 20, .Threats = SolverThreats, .Nodes = SolverNodes, .Stop = &stop},
        &Proofs, rule);
    const bool mustBlock = fivePoint(opp).has_value();
    if (!mustBlock) {
        // A win whose first move is blocked is not played.
        const auto playable = [&](const WinAnswer& w) {
            return w.IsWin() && !HasPoint(limits.Blocked, w.Win->Line.front());
        };
        if (const WinAnswer w = solver.WinByFours(own); playable(w))
            return Winning(*w.Win, solver.Nodes());
        if (const WinAnswer w = solver.WinByThreats(own); playable(w))
            return Winning(*w.Win, solver.Nodes());
    }

    MoveHistory history;
    MoveList list(board, history, ThreatBoard::NoCell, 0, nullptr, values);
    std::vector<ThreatBoard::Cell> moves;
    for (int32_t i = 0; i < list.Size(); ++i) moves.push_back(list[i]);
    if (moves.empty())
        for (const ThreatBoard::Cell c : board.BoardCells())
            if (board.IsEmpty(c)) moves.push_back(c);
    // Never a point the side may not play; where every move of the list is
    // one, the other free points.
    if (rule == Rule::Renju && own == Side::X) {
        const auto forbidden = [&](ThreatBoard::Cell c) { return board.ForbiddenFor(own, c); };
        std::erase_if(moves, forbidden);
        if (moves.empty())
            for (const ThreatBoard::Cell c : board.BoardCells())
                if (board.IsEmpty(c) && !forbidden(c)) moves.push_back(c);
        if (moves.empty()) return answer; // every free point is forbidden
    }
    // Never a blocked point; where every move left is one, the other free
    // points the side may play.
    if (!NoPoint(limits.Blocked)) {
        std::erase_if(moves, blocked);
        if (moves.empty())
            for (const ThreatBoard::Cell c : board.BoardCells())
                if (board.IsEmpty(c) && !blocked(c) &&
                    !(rule == Rule::Renju && own == Side::X && board.ForbiddenFor(own, c)))
                    moves.push_back(c);
        if (moves.empty()) return answer; // every free point is blocked
    }

    // The opponent's win after the side's move m (by fours alone, or by
    // fours and threats), within the solver's share of time; undecided beyond it.
    const auto winAfter = [&](ThreatBoard::Cell m, bool byFours) {
        if (stop.Reached() || solver.Nodes() > SolverFilterNodes)
            return WinAnswer{WinAnswer::Result::Undecided, std::nullopt};
        const BoardPoint p = ThreatBoard::PointOf(m);
        return byFours ? solver.WinByFoursAfter(p, own) : solver.WinAfter(p, own);
    };

    // The opponent's wins were the side to pass: the moves after which he
    // still wins are left out, as far as the solver's share of time goes.
    if (!mustBlock) {
        WinAnswer threat = solver.WinByFours(opp);
        const bool byFours = threat.IsWin();
        if (!byFours) threat = solver.WinByThreats(opp);
        if (threat.IsWin()) {
            // First the moves after which he has no win of the kind he
            // threatens (those the solver did not decide among them); then,
            // where his threat is by fours, those of them after which he
            // wins by threats are left out too, as far as the share goes.
            std::vector<ThreatBoard::Cell> holding;
            for (const ThreatBoard::Cell m : moves)
                if (!winAfter(m, byFours).IsWin()) holding.push_back(m);
            if (byFours && !holding.empty()) {
                std::vector<ThreatBoard::Cell> safer;
                for (const ThreatBoard::Cell m : holding)
                    if (!winAfter(m, false).IsWin()) safer.push_back(m);
                if (!safer.empty()) holding = safer;
            }
            if (holding.empty()) {
                answer.Known = LevelAnswer::Outcome::Loss;
                answer.Proof = threat.Win;
            } else {
                moves = holding;
            }
        }
    }

    // Against a five point the moves are the points that take it: where the
    // opponent still wins by fours after each of them, the side is lost.
    if (mustBlock && !moves.empty()) {
        std::optional<ForcedWin> first;
        bool lost = true;
        for (const ThreatBoard::Cell m : moves) {
            const WinAnswer after = winAfter(m, true);
            if (!after.IsWin()) {
                lost = false;
                break;
            }
            if (!first) first = after.Win;
        }
        if (lost) {
            answer.Known = LevelAnswer::Outcome::Loss;
            answer.Proof = first;
            answer.ProofAfter = ThreatBoard::PointOf(moves.front());
        }
    }

    // A fixed depth or budget of nodes searches on one thread, so that it repeats.
    PlayLimits searchLimits = limits;
    if (repeatable) searchLimits.Threads = 1;
    // A cap of depth or nodes (a GUI's) bounds the search within the time,
    // whose deadline was made above: the search stops at whichever comes first.
    if (searchLimits.Nodes == 0) searchLimits.Nodes = limits.MostNodes;
    if (searchLimits.Depth == 0 && limits.MostDepth > 0)
        searchLimits.Depth = std::min(limits.MostDepth, StrongSearch::MaxDepth);
    const SearchOnThreads threads{cells, own, worths, Weigh, values, *Table};
    const StrongSearch::Result r = threads.Run(board, deadline, searchLimits, moves);
    answer.Move = RecordOf(ThreatBoard::PointOf(r.Best));
    answer.Depth = r.Depth;
    answer.Threads = std::clamp(searchLimits.Threads, 1, MaxThreads);
    answer.Nodes = r.Nodes + solver.Nodes();
    answer.Score = r.Value;
    for (const ThreatBoard::Cell c : r.Line) answer.Line.push_back(ThreatBoard::PointOf(c));
    // The search's values know freestyle's fives; under another rule only
    // the solver's proofs are known.
    if (rule == Rule::Freestyle && r.Value > WinBound) answer.Known = LevelAnswer::Outcome::Win;
    if (rule == Rule::Freestyle && r.Value < -WinBound) answer.Known = LevelAnswer::Outcome::Loss;
    return answer;
}

LevelAnswer StrongDecision(const TBoardCells& cells, Side own, const PlayLimits& limits) {
    StrongPlayer player;
    return player.Decide(cells, own, limits);
}

} // namespace fiverow
