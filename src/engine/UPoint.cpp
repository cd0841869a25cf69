/*
 * Values a point by trying the side's stone on a private board, picking the best stretch in each
 * of four directions and combining their scores. The constructor runs the whole chain: PlaceStone,
 * then ScanDirection for each direction, then Evaluate, which reads the filled Lines. The scoring
 * of a single stretch is left to the shared pattern functions.
 */
#include "engine/UPoint.h"

#include <utility>

#include "engine/PatternRules.h"

namespace fiverow {

namespace {
struct Step {
    int32_t dx;
    int32_t dy;
};

Step StepOf(char direction) {
    switch (direction) {
    case 'x':
        return {1, 0};
    case 'y':
        return {0, 1};
    case 'a':
        return {1, -1};
    default:
        return {1, 1}; // 'b'
    }
}

constexpr char Directions[4] = {'x', 'y', 'a', 'b'};
} // namespace

cPoint::cPoint(const TBoardCells& cells, BoardPoint point, Side player, bool attacking)
    : Board(cGameArray::CreateFrom(cells, player)), Lines{}, Pos(point), Player(player),
      Opponent(~player), Attacking(attacking), Value(0) {
    Board.PlaceStone(Pos); // a refused trial stone leaves the board as it was
    for (int d = 0; d < 4; ++d) Lines[d] = ScanDirection(Directions[d]);
    Value = Evaluate();
}

int32_t cPoint::WindowWeight(LinePattern pattern, char symbol) const {
    return PatternWeight(pattern, symbol);
}

int32_t cPoint::PatternScore(LinePattern pattern) const {
    return ScorePattern(pattern, Symbol(Player), Symbol(Opponent), Attacking);
}

LinePattern cPoint::BetterPattern(LinePattern first, LinePattern second) const {
    return PatternScore(first) <= PatternScore(second) ? second : first;
}

// Slides a five-cell window over the point: k = 4 puts the point at position 5, k = 0 at position
// 1, with positions 0 and 6 as the flanking cells. On equal scores the later stretch wins.
LinePattern cPoint::ScanDirection(char direction) const {
    const Step step = StepOf(direction);
    LinePattern best;
    BlankPattern(best);
    for (int32_t k = 4; k >= 0; --k) {
        LinePattern cur;
        BlankPattern(cur);
        const int32_t sx = Pos.X - k * step.dx;
        const int32_t sy = Pos.Y - k * step.dy;
        for (int32_t p = 0; p <= 6; ++p) {
            const int32_t x = sx + (p - 1) * step.dx;
            const int32_t y = sy + (p - 1) * step.dy;
            // A cell off the board reads as an opponent's stone, so an edge blocks a line.
            cur[p] = Board.InBounds(x, y) ? Board.CellAt(x, y) : Symbol(Opponent);
        }
        best = BetterPattern(best, cur);
    }
    return best;
}

bool cPoint::IsThreat(LinePattern line) const {
    return IsThreatPattern(line, Symbol(Player), Symbol(Opponent), Attacking);
}

// Line scores of 40, 20, 7 and 3 with fewer than two threats give 40 + 20 + 3 = 63. The lowest is
// left out of the sum, but its line can still count as a threat.
int32_t cPoint::Evaluate() const {
    std::array<LinePattern, 4> ranked = Lines;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (PatternScore(ranked[i]) < PatternScore(ranked[j])) std::swap(ranked[i], ranked[j]);

    int32_t threats = 0;
    for (const LinePattern& line : Lines)
        if (IsThreat(line)) ++threats;
    const int32_t m =
        threats < 2 ? 1 : (Attacking ? AttackThreatMultiplier : DefenceThreatMultiplier);
    const int32_t s1 = PatternScore(ranked[0]);
    const int32_t s2 = PatternScore(ranked[1]);
    const int32_t s3 = PatternScore(ranked[2]);
    return (s1 + s2 + s3 / 2) * m;
}

} // namespace fiverow
