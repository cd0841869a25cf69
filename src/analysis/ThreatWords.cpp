/*
 * Turns points, forced wins and whole positions into sentences. PointName is the one place where
 * the notation is chosen, and the other functions build on it. ThreatReport looks at five points
 * first, then asks ProvenWin for the side to move, and for the opponent only when neither side has
 * anything more urgent to tell.
 */
#include "analysis/ThreatWords.h"

#include <algorithm>

#include "formats/MoveString.h"
#include "solver/ProvenWin.h"

namespace fiverow {

// The size matters only to the players' notation; the protocol's form is made from the point
// alone.
std::string PointName(BoardPoint point, int32_t size, Notation notation) {
    return notation == Notation::Protocol ? FormatAnswer(point) : MoveText(point, size);
}

std::string LineText(const std::vector<BoardPoint>& line, int32_t size, Notation notation) {
    std::string text;
    for (const BoardPoint& p : line) {
        if (!text.empty()) text += ' ';
        text += PointName(p, size, notation);
    }
    return text;
}

// The line alternates, so even indexes are the winner's moves and odd ones the replies. A
// forbidden win names the opponent's barred point and a quiet one just its first move, so both
// read Line.front() and need a line that is not empty.
std::string WinSentence(Side side, const ForcedWin& win, int32_t size, Notation notation) {
    if (win.Kind == WinKind::Forbidden)
        return std::string(1, Symbol(side)) + " wins: " + Symbol(~side) + "'s " +
               PointName(win.Line.front(), size, notation) + " is forbidden, a " +
               ForbiddenName(win.Barred);
    if (win.Kind == WinKind::Quiet)
        return std::string(1, Symbol(side)) + " wins with " +
               PointName(win.Line.front(), size, notation) + ": every reply loses";
    std::string moves;
    for (size_t i = 0; i < win.Line.size(); ++i) {
        // Forced may be shorter than Line; a reply beyond its end counts as not forced and is left
        // out.
        const bool forced = i < win.Forced.size() && win.Forced[i];
        if (i % 2 == 1 && !forced) continue;
        if (!moves.empty()) moves += ' ';
        const std::string name = PointName(win.Line[i], size, notation);
        // With the line h8 g7 j10 and the reply at index 1 forced, this gives h8 (g7) j10.
        moves += i % 2 == 1 ? "(" + name + ")" : name;
    }
    return std::string(1, Symbol(side)) +
           (win.Kind == WinKind::Fours ? " wins by fours in " : " wins by threats in ") +
           std::to_string(win.Moves()) + ": " + moves;
}

std::string HoldSentence(BoardPoint held, Side side, const ThreatLimits& limits, int32_t size,
                         Notation notation) {
    // No search proves that a move holds: it finds no win within its limits.
    std::string text = PointName(held, size, notation) + " leaves " + Symbol(side) + " no win";
    // With no search by threats the sentence goes straight on to the fours, as in "no win by fours
    // within 20".
    if (limits.Threats > 0)
        text += " by threats within " + std::to_string(limits.Threats) + " moves nor";
    return text + " by fours within " + std::to_string(limits.Fours) +
           " (searched, not proven to hold)";
}

std::string ThreatReport(const TBoardCells& cells, Side side) {
    const int32_t n = cells.Size;
    const char own = Symbol(side), other = Symbol(~side);
    std::string text;
    ThreatBoard board(cells);
    // Once a five stands the game is over, and the report is empty.
    if (board.HasFive(Side::X) || board.HasFive(Side::O)) return text;
    ThreatBoard::Points five;
    // The points in scan order, row by row.
    const auto fivePoints = [&](Side of) {
        // Both sides share the one buffer, so each call replaces what the last one found. Sorting
        // covers the first Count entries, which are the ones filled.
        board.FivePoints(of, five);
        std::sort(five.At.begin(), five.At.begin() + five.Count);
    };
    fivePoints(side);
    // Completing five wins at once, whatever the opponent threatens, so nothing else is told.
    if (five.Count > 0)
        return std::string(1, own) + " completes five at " +
               PointName(ThreatBoard::PointOf(five.At[0]), n) + "\n";
    // From here on five holds the opponent's points, which the later test of Count relies on.
    fivePoints(~side);
    if (five.Count == 1)
        text += std::string(1, other) + " has a four at " +
                PointName(ThreatBoard::PointOf(five.At[0]), n) + ": " + own + " must take it\n";
    else if (five.Count >= 2)
        text += std::string(1, other) + " has an open four (" +
                PointName(ThreatBoard::PointOf(five.At[0]), n) + " and " +
                PointName(ThreatBoard::PointOf(five.At[1]), n) + "): " + own +
                " cannot stop both\n";
    const WinAnswer win = ProvenWin(cells, side);
    if (win.IsWin()) return text + WinSentence(side, *win.Win, n) + "\n";
    // The opponent's five points are already told, and they are more urgent than a longer win of
    // his.
    if (five.Count > 0) return text;
    const WinAnswer threat = ProvenWin(cells, ~side);
    if (threat.IsWin())
        text += "unless " + std::string(1, own) + " stops it, " +
                WinSentence(~side, *threat.Win, n) + "\n";
    // This may follow a sentence about the opponent's win: that search and this one are separate.
    if (win.Outcome == WinAnswer::Result::Undecided)
        text += "whether " + std::string(1, own) + " has a forced win is not decided\n";
    return text;
}

} // namespace fiverow
