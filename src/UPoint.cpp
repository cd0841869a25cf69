/*
 * Values one point for one side: puts a trial stone there, looks along four directions and adds up
 * the best stretches. A stretch has seven cells, a window of five (1 to 5) with a flank at each
 * end (0 and 6). The constructor keeps a fixed order, since ScanDirection needs the stone placed
 * and Evaluate needs all four lines.
 */
#include "UPoint.h"

#include <utility>

namespace {
// Indexed by window cell, so entry 0 is only a filler; the middle cell counts most.
constexpr int32_t PositionWeights[6] = {0, 7, 8, 9, 8, 7};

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

cPoint::cPoint(const TBoardCells& cells, BoardPoint point, char player, char opponent,
               bool attacking)
    : Board(cGameArray::CreateFrom(cells, player)), Lines{}, Pos(point), Player(player),
      Opponent(opponent), Attacking(attacking), Value(0) {
    Board.PlaceStone(Pos); // a refused trial stone leaves the board as it was
    for (int d = 0; d < 4; ++d) Lines[d] = ScanDirection(Directions[d]);
    Value = Evaluate();
}

int32_t cPoint::WindowWeight(LinePattern pattern, char symbol) const {
    int32_t sum = 0;
    for (int p = 1; p <= 5; ++p)
        if (pattern[p] == symbol) sum += PositionWeights[p];
    return sum;
}

// Stones in cells 1 to 4 with cell 5 and both flanks free give d = 5, u = 0 and w = 4*5 + 3*32 =
// 116, which an attacker gets 40 times: 4640. With an opponent on flank 0, d is 3 and u is 10, so
// w is 98 and is not multiplied. An empty window between two opponents gives -20.
int32_t cPoint::PatternScore(LinePattern pattern) const {
    const int32_t i = CountInWindow(pattern, Player);
    for (int p = 1; p <= 5; ++p)
        if (pattern[p] == Opponent) return 0;
    const int32_t w3 = WindowWeight(pattern, Player);
    auto isFree = [&](int p) { return pattern[p] != Player; }; // no Opponent in the window
    int32_t d = 0;
    int32_t u = 0;
    // Each side from its flank inward: flank, near cell, far cell.
    for (const auto& side : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{6, 5, 4}}) {
        if (pattern[side[0]] != Opponent) {
            d += 2;
            if (isFree(side[1])) d += 1;
        } else {
            u += 10;
            if (isFree(side[1])) d += 3;
            if (isFree(side[2])) d += 2;
        }
    }
    if (isFree(2) && pattern[1] == Player) u += 3 * i;
    if (isFree(3)) u += 3 * i;
    if (isFree(4) && pattern[5] == Player) u += 3 * i;
    const int32_t w = i * d + 3 * w3 - u;
    if (w > 100 && i == 4) return w * (Attacking ? 40 : 20);
    if (i == 5) return w * (Attacking ? 1000 : 500);
    return w;
}

LinePattern cPoint::BetterPattern(LinePattern first, LinePattern second) const {
    return PatternScore(first) <= PatternScore(second) ? second : first;
}

LinePattern cPoint::ScanDirection(char direction) const {
    const Step step = StepOf(direction);
    LinePattern best;
    BlankPattern(best);
    // The point is window cell k + 1, so it moves from the last cell to the first and lies in
    // every window tried. On equal scores the later window wins.
    for (int32_t k = 4; k >= 0; --k) {
        LinePattern cur;
        BlankPattern(cur);
        const int32_t sx = Pos.X - k * step.dx;
        const int32_t sy = Pos.Y - k * step.dy;
        for (int32_t p = 0; p <= 6; ++p) {
            const int32_t x = sx + (p - 1) * step.dx;
            const int32_t y = sy + (p - 1) * step.dy;
            // The edge acts like an opponent's stone: a window reaching over it scores 0, and a
            // flank beyond it is blocked.
            cur[p] = cGameArray::InBounds(x, y) ? Board.CellAt(x, y) : Opponent;
        }
        best = BetterPattern(best, cur);
    }
    return best;
}

bool cPoint::IsThreat(LinePattern line) const {
    if (PatternScore(line) <= 0) return false;
    const int32_t count = CountInWindow(line, Player);
    const bool three = count == 3;
    // With cells 1 and 5 not taken, the three stones must fill cells 2 to 4, and the flanks do not
    // matter. A three holding both cells 1 and 5 meets none of the rules.
    const bool rule1 = three && line[1] != Player && line[5] != Player;
    const bool rule2 =
        three && line[0] != Opponent && line[5] != Player && WindowWeight(line, Player) >= 23;
    const bool rule3 =
        three && line[1] != Player && line[6] != Opponent && WindowWeight(line, Player) >= 23;
    return rule1 || rule2 || rule3 || count == 4;
}

// The weakest direction is dropped and the third counts half, rounded toward zero. Two open threes
// of 93 and a third line of 33 give 93 + 93 + 16 = 202; being two threats, they make 2020 for an
// attacker and 1010 for a defender.
int32_t cPoint::Evaluate() const {
    std::array<LinePattern, 4> ranked = Lines;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (PatternScore(ranked[i]) < PatternScore(ranked[j])) std::swap(ranked[i], ranked[j]);

    int32_t threats = 0;
    for (const LinePattern& line : Lines)
        if (IsThreat(line)) ++threats;
    const int32_t m = threats < 2 ? 1 : (Attacking ? 10 : 5);
    const int32_t s1 = PatternScore(ranked[0]);
    const int32_t s2 = PatternScore(ranked[1]);
    const int32_t s3 = PatternScore(ranked[2]);
    return (s1 + s2 + s3 / 2) * m;
}
