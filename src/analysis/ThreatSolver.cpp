/*
 * Searches depth first on a single shared board: every stone played is taken back before the
 * method returns, whether a win was found or not. Fours and Threats append a win to the search's
 * line from the last move to the first, and Found turns it round. Shortest starts the searches
 * behind the public win questions, while LostByFours calls Fours directly. Each Search carries its
 * own count of nodes and a flag that tells an exhausted budget from a real "none".
 */
#include "analysis/ThreatSolver.h"

#include <algorithm>
#include <cstdlib>

namespace fiverow {

namespace {
using Points = ThreatBoard::Points;

bool Contains(const Points& points, ThreatBoard::Cell c) {
    return std::find(points.At.begin(), points.At.begin() + points.Count, c) !=
           points.At.begin() + points.Count;
}
} // namespace

ThreatSolver::ThreatSolver(const TBoardCells& cells, ThreatLimits limits)
    : Board(cells), Limits(limits) {}

// Stones count against the budget of this search and in the solver's total; taking them back costs
// nothing.
void ThreatSolver::Play(Search& s, Cell c, Side side) {
    Board.Play(c, side);
    ++s.Nodes;
    ++TotalNodes;
}

// The attacker is to move and nobody has five yet. A false result leaves the line as it was, since
// points are added only on the way back from a win.
bool ThreatSolver::Fours(Search& s, int32_t movesLeft) {
    const Side own = s.Attacker, other = ~own;
    if (s.Nodes >= Limits.Nodes) {
        s.Stopped = true;
        return false;
    }
    // One move left can only complete five. Two are needed for anything else: a four, then the
    // five.
    if (movesLeft < 1) return false;
    Points five;
    Board.FivePoints(own, five);
    if (five.Count > 0) {
        s.Line.push_back(five.At[0]);
        return true;
    }
    if (movesLeft < 2) return false;
    Points moves;
    Board.FivePoints(other, moves); // the opponent's four must be taken first
    // One stone cannot take two five points, and the attacker has no five of his own to play
    // first.
    if (moves.Count >= 2) return false;
    // With one five point against him the attacker has a single candidate, which still has to make
    // a four below, or the branch fails.
    if (moves.Count == 0) Board.FourMoves(own, moves);
    for (int i = 0; i < moves.Count; ++i) {
        const Cell m = moves.At[i];
        Play(s, m, own);
        Points made;
        Board.FivePoints(own, made);
        bool won = false;
        // The opponent cannot win first here: he had no five point, or m has just taken his only
        // one. The points go in backwards, so that reversed they read m, reply, five.
        if (made.Count >= 2) {
            // The opponent takes one five point, the side completes five at another.
            s.Line.insert(s.Line.end(), {made.At[1], made.At[0], m});
            won = true;
        } else if (made.Count == 1) {
            const Cell reply = made.At[0];
            Play(s, reply, other);
            if (!Board.HasFive(other) && Fours(s, movesLeft - 1)) {
                s.Line.insert(s.Line.end(), {reply, m});
                won = true;
            }
            Board.Undo(reply);
        }
        Board.Undo(m);
        if (won) return true;
        // Once the budget is spent, trying the other moves would only fail at their first check.
        if (s.Stopped) return false;
    }
    return false;
}

// Every move that makes a four is tried on the board and kept if it leaves two five points; these
// trial stones also use up the budget.
void ThreatSolver::OpenFourMoves(Search& s, Side side, Points& out, Cell near) {
    Points moves;
    Board.FourMoves(side, moves);
    out.Count = 0;
    const BoardPoint centre = ThreatBoard::PointOf(near);
    for (int i = 0; i < moves.Count; ++i) {
        const Cell q = moves.At[i];
        if (near >= 0) {
            const BoardPoint p = ThreatBoard::PointOf(q);
            const int32_t dx = std::abs(p.X - centre.X), dy = std::abs(p.Y - centre.Y);
            // Two points share a window of five only when they lie on one row, column or diagonal,
            // at most four steps apart. With near at (8,8), (11,11) stays, while (10,9) is off
            // every line and (13,8) is five steps away.
            if ((dx != 0 && dy != 0 && dx != dy) || std::max(dx, dy) > 4) continue;
        }
        Play(s, q, side);
        if (Board.FivePointCount(side) >= 2) out.At[out.Count++] = q;
        Board.Undo(q);
    }
}

// Works like Fours, but a candidate may also be a three, after which the attacker must win against
// each reply in turn. The depth is bounded twice: threesLeft falls with each three, movesLeft with
// each move of the attacker.
bool ThreatSolver::Threats(Search& s, int32_t threesLeft, int32_t movesLeft) {
    const Side own = s.Attacker, other = ~own;
    if (s.Nodes >= Limits.Nodes) {
        s.Stopped = true;
        return false;
    }
    if (movesLeft < 1) return false;
    Points five;
    Board.FivePoints(own, five);
    if (five.Count > 0) {
        s.Line.push_back(five.At[0]);
        return true;
    }
    if (movesLeft < 2) return false;
    Points moves;
    Board.FivePoints(other, moves);
    if (moves.Count >= 2) return false;
    const bool forced = moves.Count == 1;
    // A win by fours is a win by threats, and much the quicker to find.
    const size_t before = s.Line.size();
    if (!s.RootFoursSearched && Fours(s, movesLeft)) return true;
    // The flag holds for the root position only; deeper calls must do their own search by fours.
    s.RootFoursSearched = false;
    s.Line.resize(before);
    // With no threes left, the search by fours was the whole answer.
    if (s.Stopped || threesLeft == 0) return false;
    if (moves.Count == 0) {
        Board.FourMoves(own, moves);
        // A three takes at least three moves to win: the three itself, the four and the five.
        if (movesLeft >= 3) {
            Points twos;
            Board.TwoWindowPoints(own, twos);
            // The copy holds the moves that make fours. Checking against it is enough, as the
            // points of the two-stone windows are already distinct among themselves.
            const Points fours = moves;
            for (int i = 0; i < twos.Count; ++i)
                if (!Contains(fours, twos.At[i])) moves.At[moves.Count++] = twos.At[i];
        }
    }
    for (int i = 0; i < moves.Count; ++i) {
        const Cell m = moves.At[i];
        const size_t kept = s.Line.size();
        Play(s, m, own);
        Points made;
        Board.FivePoints(own, made);
        bool won = false;
        if (made.Count >= 2) {
            s.Line.insert(s.Line.end(), {made.At[1], made.At[0], m});
            won = true;
        } else if (made.Count == 1) {
            const Cell reply = made.At[0];
            Play(s, reply, other);
            if (!Board.HasFive(other) && Threats(s, threesLeft, movesLeft - 1)) {
                s.Line.insert(s.Line.end(), {reply, m});
                won = true;
            }
            Board.Undo(reply);
        } else if (Points open; threesLeft > 0 && movesLeft >= 3 &&
                                (OpenFourMoves(s, own, open, forced ? -1 : m), open.Count > 0)) {
            // A three: the opponent's replies are his fours and every point
            // that stops each open four; the side must win against them all.
            // (Unless m was forced, the side had no open four move before m,
            // or its search by fours would have won: every open four move is
            // then one of m's.)
            Points replies;
            // Moves that give the opponent a four are replies whether or not they stop anything,
            // because the attacker must answer them.
            Board.FourMoves(other, replies);
            Points stops;
            Board.ThreeWindowPoints(own, stops);
            const int fours = replies.Count;
            for (int j = 0; j < stops.Count && !s.Stopped; ++j) {
                const Cell c = stops.At[j];
                if (Contains(replies, c)) continue;
                // A stone of the opponent makes no new open four move: c stops
                // them all when none of m's is one any more.
                Play(s, c, other);
                bool stopped = true;
                for (int q = 0; q < open.Count && stopped; ++q) {
                    // A point the opponent has just occupied is no longer open to the attacker, so
                    // it needs no trial.
                    if (open.At[q] == c) continue;
                    Play(s, open.At[q], own);
                    stopped = Board.FivePointCount(own) < 2;
                    Board.Undo(open.At[q]);
                }
                Board.Undo(c);
                if (stopped) replies.At[replies.Count++] = c;
            }
            // No point stops the open four: any reply loses, these among them.
            if (replies.Count == fours)
                for (int j = 0; j < stops.Count; ++j)
                    if (!Contains(replies, stops.At[j])) replies.At[replies.Count++] = stops.At[j];
            std::vector<Cell> longest;
            Cell longestReply = -1;
            // A spent budget may have left the list of replies incomplete, and an empty list
            // proves nothing; neither may pass as a win.
            won = !s.Stopped && replies.Count > 0;
            for (int j = 0; j < replies.Count && won; ++j) {
                const Cell reply = replies.At[j];
                Play(s, reply, other);
                won = !Board.HasFive(other) && Threats(s, threesLeft - 1, movesLeft - 1);
                Board.Undo(reply);
                // The line holds one reply's continuation at a time: the longest is copied out,
                // then the line is cut back for the next reply. A won search adds at least one
                // point, so the first reply always replaces the initial -1.
                if (won && s.Line.size() - kept > longest.size()) {
                    longest.assign(s.Line.begin() + static_cast<long>(kept), s.Line.end());
                    longestReply = reply;
                }
                s.Line.resize(kept);
            }
            if (won) {
                // Still backwards: the continuation first, then the reply, then the three that
                // began it.
                s.Line.insert(s.Line.end(), longest.begin(), longest.end());
                s.Line.insert(s.Line.end(), {longestReply, m});
            }
        }
        Board.Undo(m);
        if (won) return true;
        s.Line.resize(kept);
        if (s.Stopped) return false;
    }
    return false;
}

ForcedWin ThreatSolver::Found(const Search& s, WinKind kind) const {
    ForcedWin win;
    win.Kind = kind;
    for (auto c = s.Line.rbegin(); c != s.Line.rend(); ++c)
        win.Line.push_back(ThreatBoard::PointOf(*c));
    return win;
}

WinAnswer ThreatSolver::Shortest(Side attacker, bool threats, bool foursSearched) {
    WinAnswer answer;
    // A board that already has a five yields the default answer, None, whichever side owns it.
    if (Board.HasFive(Side::X) || Board.HasFive(Side::O)) return answer;
    Search s{attacker};
    s.RootFoursSearched = foursSearched;
    const bool won = threats ? Threats(s, Limits.Threes, Limits.Moves) : Fours(s, Limits.Moves);
    if (!won) {
        // A search that ran out of nodes proves nothing, so it must not be reported as None.
        answer.Outcome = s.Stopped ? WinAnswer::Result::Undecided : WinAnswer::Result::None;
        return answer;
    }
    answer.Outcome = WinAnswer::Result::Win;
    answer.Win = Found(s, threats ? WinKind::Threats : WinKind::Fours);
    if (!threats)
        // The first win found may be long: the shortest is the one a player wants.
        for (int32_t moves = 1; moves < answer.Win->Moves(); ++moves) {
            // Each length starts with a fresh budget. If the first win has 9 points, Moves() is 5,
            // so the limits 1 to 4 are tried and the first that succeeds is the shortest. If one
            // of them runs out of nodes, the win already found is kept.
            Search shorter{attacker};
            if (Fours(shorter, moves)) {
                answer.Win = Found(shorter, WinKind::Fours);
                break;
            }
            if (shorter.Stopped) break;
        }
    return answer;
}

WinAnswer ThreatSolver::WinByFours(Side side) {
    return Shortest(side, false);
}

WinAnswer ThreatSolver::WinByThreats(Side side) {
    return Shortest(side, true);
}

WinAnswer ThreatSolver::Win(Side side) {
    const WinAnswer fours = WinByFours(side);
    if (fours.IsWin()) return fours;
    // The search by fours of the position itself is done: none was found.
    WinAnswer threats = Shortest(side, true, fours.Outcome == WinAnswer::Result::None);
    // None from the threats cannot make up for a search by fours that did not finish.
    if (!threats.IsWin() && fours.Outcome == WinAnswer::Result::Undecided)
        threats.Outcome = WinAnswer::Result::Undecided;
    return threats;
}

// The point must be empty, as Play asserts. If the stone completes five, the search answers None,
// because the game is over.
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

// Takes the line in playing order and reads only the attacker's moves, at the even places; the
// defender's replies are worked out afresh, since the new stone may have changed them. False means
// only that this line fails, not that no other win exists.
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
        // The planned move fails if the defender has two five points, if its point is taken, or if
        // it ignores his single four.
        if (threat.Count >= 2 || !Board.IsEmpty(m) || (threat.Count == 1 && threat.At[0] != m))
            break;
        Board.Play(m, attacker);
        played.push_back(m);
        Points made;
        Board.FivePoints(attacker, made);
        if (Board.HasFive(attacker) || made.Count >= 2) {
            wins = true;
            break;
        }
        // The move no longer makes a four, so the defender is free to play elsewhere.
        if (made.Count == 0) break;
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
    Search pass{other};
    // Without a win against a pass there is no line to test, and the side is taken as not lost.
    if (!Fours(pass, Limits.Moves)) return false;
    uint64_t used = pass.Nodes;
    std::vector<Cell> line(pass.Line.rbegin(), pass.Line.rend());
    bool anyMove = false;
    for (int32_t i = 0; i < Board.BoardCellCount(); ++i) {
        const Cell c = Board.BoardCells()[i];
        if (!Board.IsEmpty(c)) continue;
        anyMove = true;
        Board.Play(c, side);
        ++TotalNodes;
        bool loses = Replays(line, other);
        if (!loses) {
            // The cheap replay failed, so a full search looks for another win. It starts from the
            // nodes already used; once they reach the limit, Fours returns false and the whole
            // answer is false.
            Search again{other, used};
            loses = Fours(again, Limits.Moves);
            used = again.Nodes;
        }
        Board.Undo(c);
        // One move that is not shown to lose settles the question.
        if (!loses) return false;
    }
    return anyMove;
}

} // namespace fiverow
