// The threat solver: whether a side has a forced win on a position, with the
// line that wins, told apart from what the engine chooses. Freestyle rules:
// five or more in a row win.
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
// - A side to move is lost (by fours) when every move it has leaves the
//   opponent a win by fours.
//
// Wins are sought up to a number of the side's moves and of threes; a win
// longer than that is not found, and the answer is then "none within the
// limits". The limit on nodes bounds the work on every position: a search it
// stops answers "not decided", never "none".
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/ThreatBoard.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"

namespace fiverow {

struct ThreatLimits {
    int32_t Moves = 12;      // the side's moves to five, the last one included
    int32_t Threes = 3;      // threes in a win by threats
    uint64_t Nodes = 200000; // stones played in one search
};

enum class WinKind { Fours, Threats };

struct ForcedWin {
    WinKind Kind = WinKind::Fours;
    // The points in order: the side's moves with the opponent's replies
    // between them, ending with the five. For a win by threats, the main
    // line against the opponent's reply that holds out longest.
    std::vector<BoardPoint> Line;
    int32_t Moves() const { return static_cast<int32_t>(Line.size() + 1) / 2; }
};

// A search's answer: a win, none within the limits, or not decided.
struct WinAnswer {
    enum class Result { Win, None, Undecided };
    Result Outcome = Result::None;
    std::optional<ForcedWin> Win;
    bool IsWin() const { return Outcome == Result::Win; }
};

class ThreatSolver {
public:
    explicit ThreatSolver(const TBoardCells& cells, ThreatLimits limits = {});

    // side to move: its shortest win by fours.
    WinAnswer WinByFours(Side side);
    // side to move: a win by threats (which may be all fours).
    WinAnswer WinByThreats(Side side);
    // side to move: a win by fours, else a win by threats.
    WinAnswer Win(Side side);
    // side to move: whether every move it has leaves the other side a win by
    // fours (a board that allows no move is not lost this way). False also
    // when a search was not decided.
    bool LostByFours(Side side);
    // After side plays at point: the other side's win (fours, else threats),
    // and its win by fours alone.
    WinAnswer WinAfter(BoardPoint point, Side side);
    WinAnswer WinByFoursAfter(BoardPoint point, Side side);

    // The stones played by every search of this solver.
    uint64_t Nodes() const { return TotalNodes; }

private:
    using Cell = ThreatBoard::Cell;
    struct Search {
        explicit Search(Side attacker, uint64_t nodes = 0) : Attacker(attacker), Nodes(nodes) {}
        Side Attacker;
        uint64_t Nodes;
        bool RootFoursSearched = false; // the first Threats call skips its search by fours
        bool Stopped = false;
        std::vector<Cell> Line; // built backwards as the search returns
    };

    // The other side's answer of search after side plays at point.
    WinAnswer After(BoardPoint point, Side side, WinAnswer (ThreatSolver::*search)(Side));
    bool Fours(Search& s, int32_t movesLeft);
    bool Threats(Search& s, int32_t threesLeft, int32_t movesLeft);
    // The moves that give side two five points or more. With near, only those
    // in a row with it within four points: after a stone at near, when side had
    // no such move before it, every new one is there.
    void OpenFourMoves(Search& s, Side side, ThreatBoard::Points& out, Cell near = -1);
    void Play(Search& s, Cell c, Side side);
    // The win of attacker by fours when the line's search is repeated
    // from 1 to the limit of moves, so that the shortest is found.
    WinAnswer Shortest(Side attacker, bool threats, bool foursSearched = false);
    // Whether line, a win by fours of attacker found without the stone just
    // played, still wins move by move.
    bool Replays(const std::vector<Cell>& line, Side attacker);
    ForcedWin Found(const Search& s, WinKind kind) const;

    ThreatBoard Board;
    ThreatLimits Limits;
    uint64_t TotalNodes = 0;
};

} // namespace fiverow
