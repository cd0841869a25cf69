// The value of one board point for one side: the side's stone is tried on the
// point, the best seven-cell stretch of each of the four lines through it is
// scored, and the line scores are combined, multiplied for two threats at once.
//
// This is the literal form of the valuation, step by step on a private board
// copy with the trial stone placed. It is the reference that the tests and the
// differential checks compare against; the judges value points through the
// fast path of PackedLines.h instead, which gives the same values without a
// board copy per point. The judge still falls back to it for a point off the
// board, which the fast path cannot address.
#pragma once

#include <array>
#include <cstdint>

#include "engine/UGameArray.h"
#include "engine/UTypes.h"

namespace fiverow {

class cPoint {
public:
    cGameArray Board;                 // private copy of the cells, with the trial stone
    std::array<LinePattern, 4> Lines; // best stretch of the directions "x", "y", "a", "b"
    BoardPoint Pos;
    Side Player;
    Side Opponent; // ~Player
    bool Attacking;
    int32_t Value;

    cPoint(const TBoardCells& cells, BoardPoint point, Side player, bool attacking);

    // The score of a seven-cell stretch (positions 0 to 6) for Player.
    int32_t PatternScore(LinePattern pattern) const;
    // The sum of the position weights 7, 8, 9, 8, 7 of the window cells holding symbol.
    int32_t WindowWeight(LinePattern pattern, char symbol) const;
    // The best stretch of a direction named "x", "y", "a" or "b".
    LinePattern ScanDirection(char direction) const;
    // second when it scores at least as much as first, else first.
    LinePattern BetterPattern(LinePattern first, LinePattern second) const;
    // Whether a direction's chosen stretch counts as a threat (its score is
    // above 0 and its Player stones make a three or a four of the right shape).
    bool IsThreat(LinePattern line) const;
    // The point's value from Lines.
    int32_t Evaluate() const;
};

} // namespace fiverow
