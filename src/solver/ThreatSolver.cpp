#include "solver/ThreatSolver.h"

#include <algorithm>

namespace fiverow {

namespace {
using Points = ThreatBoard::Points;

// The table of a solver made without one: enough for the searches of one position.
constexpr size_t OwnTableBytes = size_t{1} << 18;
} // namespace

std::vector<BoardPoint> ForcedWin::AttackerMoves() const {
    std::vector<BoardPoint> moves;
    for (size_t i = 0; i < Line.size(); i += 2) moves.push_back(Line[i]);
    return moves;
}

ThreatSolver::ThreatSolver(const TBoardCells& cells, ThreatLimits limits, ProofTable* table,
                           Rule rule)
    : Board(cells, rule), Limits(limits) {
    if (!table) {
        Own = std::make_unique<ProofTable>(OwnTableBytes);
        table = Own.get();
    }
    Memory = table;
}

WinAnswer ThreatSolver::Shortest(Side attacker, Question question) {
    WinAnswer answer;
    if (Board.HasFive(Side::X) || Board.HasFive(Side::O)) return answer;
    const int32_t limit = question == Question::Fours ? Limits.Fours : Limits.Threats;
    if (limit < 1) return answer;
    ProofSearch search(Board, *Memory, attacker, question, Limits.Nodes, Limits.Stop);
    const int32_t moves = search.Shortest(limit);
    std::vector<bool> forced;
    const std::vector<Cell> line =
        moves > 0 ? search.MainLine(moves, &forced) : std::vector<Cell>{};
    Count(search);
    if (moves < 0 || (moves > 0 && line.empty())) {
        answer.Outcome = WinAnswer::Result::Undecided;
        return answer;
    }
    if (moves == 0) return answer;
    answer.Outcome = WinAnswer::Result::Win;
    ForcedWin win;
    win.Kind = question == Question::Fours ? WinKind::Fours : WinKind::Threats;
    for (const Cell c : line) win.Line.push_back(ThreatBoard::PointOf(c));
    win.Forced = forced;
    win.Length = moves;
    answer.Win = std::move(win);
    return answer;
}

WinAnswer ThreatSolver::WinByFours(Side side) {
    return Shortest(side, Question::Fours);
}

WinAnswer ThreatSolver::WinByThreats(Side side) {
    return Shortest(side, Question::Threats);
}

WinAnswer ThreatSolver::Win(Side side) {
    const WinAnswer fours = WinByFours(side);
    if (fours.IsWin()) return fours;
    WinAnswer threats = WinByThreats(side);
    if (!threats.IsWin() && fours.Outcome == WinAnswer::Result::Undecided)
        threats.Outcome = WinAnswer::Result::Undecided;
    return threats;
}

WinAnswer ThreatSolver::After(BoardPoint point, Side side,
                              WinAnswer (ThreatSolver::*search)(Side)) {
    const Cell c = ThreatBoard::CellOf(point);
    Board.Play(c, side);
    const WinAnswer answer = (this->*search)(~side);
    Board.Undo(c);
    return answer;
}

WinAnswer ThreatSolver::WinAfter(BoardPoint point, Side side) {
    return After(point, side, &ThreatSolver::Win);
}

WinAnswer ThreatSolver::WinByFoursAfter(BoardPoint point, Side side) {
    return After(point, side, &ThreatSolver::WinByFours);
}

bool ThreatSolver::Replays(const std::vector<Cell>& line, Side attacker) {
    const Side defender = ~attacker;
    std::vector<Cell> played;
    bool wins = false;
    for (size_t i = 0; i < line.size(); i += 2) {
        if (Board.FivePointCount(attacker) > 0) {
            wins = true;
            break;
        }
        Points threat;
        Board.FivePoints(defender, threat);
        const Cell m = line[i];
        if (threat.Count >= 2 || !Board.IsEmpty(m) || (threat.Count == 1 && threat.At[0] != m) ||
            Board.ForbiddenFor(attacker, m))
            break;
        Board.Play(m, attacker);
        played.push_back(m);
        Points made;
        Board.FivePoints(attacker, made);
        if (Board.HasFive(attacker) || made.Count >= 2) {
            wins = true;
            break;
        }
        if (made.Count == 0) break;
        if (Board.ForbiddenFor(defender, made.At[0])) {
            wins = true;
            break;
        }
        Board.Play(made.At[0], defender);
        played.push_back(made.At[0]);
        if (Board.HasFive(defender)) break;
    }
    for (auto c = played.rbegin(); c != played.rend(); ++c) Board.Undo(*c);
    return wins;
}

bool ThreatSolver::LostByFours(Side side) {
    const Side other = ~side;
    if (Board.HasFive(Side::X) || Board.HasFive(Side::O)) return false;
    if (Board.FivePointCount(side) > 0) return false; // it completes five
    // The other side's win if this side passed; one budget of nodes for it
    // and for every search after a move that breaks its line.
    ProofSearch search(Board, *Memory, other, Question::Fours, Limits.Nodes, Limits.Stop);
    const ProofSearch::Answer pass = search.Prove(Limits.Fours);
    const std::vector<Cell> line =
        pass.Proven() ? search.MainLine(pass.Length) : std::vector<Cell>{};
    bool lost = !line.empty();
    // A move outside the line's relevance zone loses to the same line; the
    // side's fours are in the zone.
    ZoneCells zone;
    const bool zoned = lost && search.Zone(Limits.Fours, zone);
    bool anyMove = false;
    for (int32_t i = 0; lost && i < Board.BoardCellCount(); ++i) {
        const Cell c = Board.BoardCells()[i];
        if (!Board.IsEmpty(c) || Board.ForbiddenFor(side, c)) continue;
        anyMove = true;
        if (zoned && !zone.test(static_cast<size_t>(c))) continue;
        Board.Play(c, side);
        lost = Replays(line, other) || search.Prove(Limits.Fours).Proven();
        Board.Undo(c);
    }
    Count(search);
    return lost && anyMove;
}

std::optional<ZoneCells> ThreatSolver::ZoneIfPassing(Side side, WinKind against, uint64_t& budget) {
    if (Board.HasFive(Side::X) || Board.HasFive(Side::O)) return std::nullopt;
    for (const Question q : {Question::Fours, Question::Threats}) {
        if (q == Question::Threats && against == WinKind::Fours) break;
        if (budget == 0) break;
        ProofSearch search(Board, *Memory, ~side, q, std::min(Limits.Nodes, budget), Limits.Stop);
        const int32_t depth = q == Question::Fours ? Limits.Fours : Limits.Threats;
        ZoneCells zone;
        const bool found = search.Prove(depth).Proven() && search.Zone(depth, zone);
        budget -= std::min(budget, search.Nodes());
        Count(search);
        if (found) return zone;
    }
    return std::nullopt;
}

DefenceAnswer ThreatSolver::Defend(Side side, WinKind against, const std::vector<BoardPoint>& first,
                                   std::optional<BoardPoint> excluded) {
    DefenceAnswer answer;
    if (Board.HasFive(Side::X) || Board.HasFive(Side::O)) return answer;
    const Side other = ~side;
    // Each move with a search of its own; all of them within a budget of
    // DefenceSearches searches, or the limits' own budget.
    uint64_t left = Limits.DefenceNodes > 0 ? Limits.DefenceNodes : Limits.Nodes * DefenceSearches;
    const std::optional<ZoneCells> zone = ZoneIfPassing(side, against, left);
    std::vector<bool> seen(ThreatBoard::Cells, false);
    if (excluded) seen[ThreatBoard::CellOf(*excluded)] = true;
    std::vector<Cell> moves;
    bool anyMove = false; // a move side may play, in the zone or not
    // The side's fours are tried whatever the zone (they are in it).
    Points own;
    Board.FourMoves(side, own);
    std::sort(own.At.begin(), own.At.begin() + own.Count);
    const auto isFour = [&](Cell c) {
        return std::binary_search(own.At.begin(), own.At.begin() + own.Count, c);
    };
    auto add = [&](Cell c) {
        if (!seen[c] && Board.OnBoard(c) && Board.IsEmpty(c) && !Board.ForbiddenFor(side, c)) {
            anyMove = true;
            if (!zone || zone->test(static_cast<size_t>(c)) || isFour(c)) moves.push_back(c);
        }
        seen[c] = true;
    };
    for (const BoardPoint p : first)
        if (p.X >= 1 && p.X <= Board.Size() && p.Y >= 1 && p.Y <= Board.Size())
            add(ThreatBoard::CellOf(p));
    // Then the moves that give the side threats of its own, which a win of
    // the other side must answer, then the rest.
    for (int i = 0; i < own.Count; ++i) add(own.At[i]);
    Board.TwoWindowPoints(side, own);
    std::sort(own.At.begin(), own.At.begin() + own.Count);
    for (int i = 0; i < own.Count; ++i) add(own.At[i]);
    for (int32_t i = 0; i < Board.BoardCellCount(); ++i) add(Board.BoardCells()[i]);
    bool undecided = !anyMove;
    for (const Cell c : moves) {
        if (left == 0) return answer;
        Board.Play(c, side);
        ProofSearch::Outcome outcome = ProofSearch::Outcome::Disproven;
        if (!Board.HasFive(side)) {
            // A win by threats, then the longer wins by fours.
            for (const Question q : {Question::Threats, Question::Fours}) {
                if (q == Question::Threats && against == WinKind::Fours) continue;
                ProofSearch search(Board, *Memory, other, q, std::min(Limits.Nodes, left),
                                   Limits.Stop);
                outcome = search.Prove(q == Question::Fours ? Limits.Fours : Limits.Threats).Result;
                left -= std::min(left, search.Nodes());
                Count(search);
                if (outcome != ProofSearch::Outcome::Disproven) break;
            }
        }
        Board.Undo(c);
        if (outcome == ProofSearch::Outcome::Disproven) {
            answer.Outcome = DefenceAnswer::Result::Holds;
            answer.Holding = ThreatBoard::PointOf(c);
            return answer;
        }
        if (outcome == ProofSearch::Outcome::Stopped) undecided = true;
    }
    if (!undecided) answer.Outcome = DefenceAnswer::Result::Lost;
    return answer;
}

} // namespace fiverow
