// The threat solver: whether a side has a forced win on a position, with the
// line that wins, told apart from what the engine chooses, under the rule
// the board is played by (engine/Rule.h): a five is a row that wins under it.
//
// - A four is a move that gives its side a five point (a point where its
//   stone would complete five); an open four leaves two or more.
// - A win by fours: every move of the side makes a four or a five; the
//   opponent must take the only five point each time. Where the opponent's
//   forced reply makes a four of his own, the side's next move must take his
//   five point and still be a four. The line fails when the opponent has a
//   five point at his turn, unless the side completes five first.
// - A three is a move after which its side has a move that makes an open
//   four. A win by threats is a win by fours with threes allowed among the
//   side's moves; against a three the opponent may take any point that stops
//   every open four, or make a four of his own, and the side must win against
//   each of these replies.
// - Under renju, black plays no forbidden point (Forbidden.h): not among its
//   fours and threes, not as a reply. Black is lost when white's five point
//   is one, and white wins with a four or a three whose every defence is.
// - A side to move is lost by fours when every move it has leaves the
//   opponent a win by fours, and lost by threats when every move leaves him a
//   win by fours or by threats.
//
// Wins are sought up to a number of the side's moves (the five included): a
// win longer than that is not found, and the answer is then "none within the
// limits". The searches are proof-number searches (ProofSearch.h) that share
// a table of positions (ProofTable.h); a budget of nodes bounds each one, and
// a search it stops answers "not decided", never "none".
//
// The line told is the shortest win by fours; for a win by threats, the one
// with the fewest moves of the side against the defence that holds out
// longest. The table changes how fast an answer comes, never the answer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Rule.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "solver/Forbidden.h"
#include "solver/ProofSearch.h"
#include "solver/ProofTable.h"
#include "solver/SearchStop.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

struct ThreatLimits {
    int32_t Fours = 20;         // the side's moves in a win by fours, the five included
    int32_t Threats = 12;       // in a win by threats (0: wins by fours alone)
    uint64_t Nodes = 50000;     // the nodes of one search
    SearchStop* Stop = nullptr; // ends every search early when it is reached
    // The nodes of all the searches of one Defend (0: DefenceSearches of Nodes).
    uint64_t DefenceNodes = 0;
};

// Fours and Threats are the solver's wins; Quiet, a win that begins with a
// move that is no threat, after which every reply loses, is known only where
// a game played it; Forbidden, under renju, black's move on a point it may
// not play, which loses at once (the line is that point).
enum class WinKind { Fours, Threats, Quiet, Forbidden };

struct ForcedWin {
    WinKind Kind = WinKind::Fours;
    // The points in order: the side's moves with the opponent's replies
    // between them, ending with the five. For a win by threats, the main
    // line against the opponent's reply that holds out longest. Under renju
    // a line of white's may end with black's only defence, a point black
    // may not play (EndsOnForbidden).
    std::vector<BoardPoint> Line;
    // For each point of Line: whether it is a reply the opponent was forced
    // to (the one point that stops a four).
    std::vector<bool> Forced;
    // The side's moves the win takes against the longest defence, the five
    // included (where black's only defence is forbidden, the moves to the
    // five that follows if black plays elsewhere).
    int32_t Length = 1;
    int32_t Moves() const { return Length; }
    ForbiddenKind Barred = ForbiddenKind::None; // for Forbidden: what black's move made
    bool EndsOnForbidden() const { return !Line.empty() && Line.size() % 2 == 0; }
    // The side's moves alone.
    std::vector<BoardPoint> AttackerMoves() const;
};

// A search's answer: a win, none within the limits, or not decided.
struct WinAnswer {
    enum class Result { Win, None, Undecided };
    Result Outcome = Result::None;
    std::optional<ForcedWin> Win;
    bool IsWin() const { return Outcome == Result::Win; }
};

// Whether the side to move can keep the other side from winning.
struct DefenceAnswer {
    enum class Result { Lost, Holds, Undecided };
    Result Outcome = Result::Undecided;
    std::optional<BoardPoint>
        Holding; // when it holds: a move after which the other side has no win
};

class ThreatSolver {
public:
    static constexpr uint64_t DefenceSearches = 40;

    // A solver of the position cells. table: the memory its searches share
    // with other solvers (of one game's positions, say); without one, it
    // makes a small one of its own.
    explicit ThreatSolver(const TBoardCells& cells, ThreatLimits limits = {},
                          ProofTable* table = nullptr, Rule rule = Rule::Freestyle);

    // side to move: its shortest win by fours.
    WinAnswer WinByFours(Side side);
    // side to move: a win by threats (which may be all fours).
    WinAnswer WinByThreats(Side side);
    // side to move: a win by fours, else a win by threats.
    WinAnswer Win(Side side);
    // side to move: whether every move it has leaves the other side a win by
    // fours (a board that allows no move is not lost this way). A move
    // outside the relevance zone of the win if side passed loses to it.
    // False also when a search was not decided.
    bool LostByFours(Side side);
    // side to move: whether every move it has leaves the other side a win
    // (by fours, or by fours and threats). Where the other side wins even if
    // side passes, only the moves in that win's relevance zone
    // (RelevanceZone.h) can hold, side's fours among them; the others lose
    // to the same proof. The moves that can hold are tried those of first
    // first, then those that give the side fours and threes of its own, each
    // with a search of its own, all of them (the zone's search too) within
    // DefenceSearches searches' nodes, or the limits' DefenceNodes. A move that holds leaves no win
    // within the limits; Lost is proven.
    // excluded: a move known to lose by other means, left out.
    DefenceAnswer Defend(Side side, WinKind against, const std::vector<BoardPoint>& first = {},
                         std::optional<BoardPoint> excluded = std::nullopt);
    // side to move passes: the relevance zone of the other side's win then
    // (by fours, else by threats unless against is Fours), searched within
    // budget nodes; none where it has no win within the limits, or the
    // budget ran out. budget: what the searches took is taken from it.
    std::optional<ZoneCells> ZoneIfPassing(Side side, WinKind against, uint64_t& budget);
    // After side plays at point: the other side's win (fours, else threats),
    // and its win by fours alone.
    WinAnswer WinAfter(BoardPoint point, Side side);
    WinAnswer WinByFoursAfter(BoardPoint point, Side side);

    // The nodes of every search of this solver.
    uint64_t Nodes() const { return TotalNodes; }

private:
    using Cell = ThreatBoard::Cell;

    // The other side's answer of search after side plays at point.
    WinAnswer After(BoardPoint point, Side side, WinAnswer (ThreatSolver::*search)(Side));
    // The win of attacker within its limit of moves, with its line.
    WinAnswer Shortest(Side attacker, Question question);
    // Whether line, a win by fours of attacker found without the stone just
    // played, still wins move by move.
    bool Replays(const std::vector<Cell>& line, Side attacker);
    void Count(const ProofSearch& search) { TotalNodes += search.Nodes(); }

    ThreatBoard Board;
    ThreatLimits Limits;
    std::unique_ptr<ProofTable> Own;
    ProofTable* Memory;
    uint64_t TotalNodes = 0;
};

} // namespace fiverow
