// What a level must know of a position under the rule of its game, besides
// its own patterns (which know freestyle's fives): each side's five points,
// the points where its stone makes a row that wins under the rule, and the
// points a side may not play (black's forbidden points under renju).
#pragma once

#include <optional>
#include <vector>

#include "engine/Rule.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

class RuleThreats {
public:
    RuleThreats(const TBoardCells& cells, Rule rule) : Board(cells, rule) {}

    // side's five points, in scan order.
    std::vector<BoardPoint> FivePoints(Side side) const;
    // The first of them, or nothing.
    std::optional<BoardPoint> FivePoint(Side side) const;
    // Whether side may not play the free point p.
    bool Forbidden(Side side, BoardPoint p) const {
        return Board.ForbiddenFor(side, ThreatBoard::CellOf(p));
    }

private:
    ThreatBoard Board;
};

} // namespace fiverow
