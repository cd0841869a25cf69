/*
 * Checks the whole valuation of a point: which pattern is picked in each of the four directions,
 * what each pattern scores, and how the four scores become one value. Each case lays out a small
 * board, builds one attacking and one defending cPoint for x at the same point, and compares the
 * results with worked numbers. The remaining tests fix the side conditions: the caller's board
 * stays as it was, the lines keep their direction order, and a point that already holds a stone
 * has a defined value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "engine/UPoint.h"

namespace {
// A direction's pattern in the tables' notation, from Player's view.
std::string Notation(const cPoint& point, const LinePattern& p) {
    std::string s;
    // The symbols come from the point itself, so the text reads the same whichever side is the
    // Player.
    for (int i = 0; i < 7; ++i)
        s += p[i] == Symbol(point.Player) ? 'P' : p[i] == Symbol(point.Opponent) ? 'O' : '.';
    return s;
}

TBoardCells Board(const std::vector<BoardPoint>& players,
                  const std::vector<BoardPoint>& opponents) {
    // Opponent stones are written last, so a point named in both lists would end up as 'o'.
    TBoardCells cells = CellsWith({});
    for (BoardPoint p : players) cells.At(p.X, p.Y) = 'x';
    for (BoardPoint p : opponents) cells.At(p.X, p.Y) = 'o';
    return cells;
}
} // namespace

TEST(PointValue, TellingValues) {
    // The expected values fit the best score plus the second plus half the third, rounded down,
    // with the fourth adding nothing: the open four is 4640 + 33 + 16 = 4689. With two strong
    // lines the sum is multiplied, by 10 when attacking and by 5 when defending: the three-three
    // is 93 + 93 + 16 = 202, giving 2020 and 1010; the four-three defends with 2320 + 93 + 16 =
    // 2429, times 5 = 12145.
    struct Case {
        const char* name;
        std::vector<BoardPoint> players;
        std::vector<BoardPoint> opponents;
        BoardPoint point;
        // One pattern for each direction, in the order 'x', 'y', 'a', 'b'. Cells beyond the edge
        // read as O, which is why the point (1,2) gives "OP....." along its row. Where a five
        // already stands on the board no trial stone is placed, so the directions without other
        // stones stay "......." and score 0.
        const char* lines[4];
        int32_t scores[4]; // with Attacking true
        int32_t attacking;
        int32_t defending;
    } cases[] = {
        // clang-format off
        {"open four", {{8, 10}, {9, 10}, {10, 10}}, {}, {11, 10},
         {".PPPP..", "...P...", "...P...", "...P..."}, {4640, 33, 33, 33}, 4689, 2369},
        {"three-three", {{9, 10}, {10, 10}, {11, 11}, {11, 12}}, {}, {11, 10},
         {"..PPP..", "..PPP..", "...P...", "...P..."}, {93, 93, 33, 33}, 2020, 1010},
        {"four-three", {{8, 10}, {9, 10}, {11, 10}, {10, 11}, {10, 12}}, {}, {10, 10},
         {".PPPP..", "..PPP..", "...P...", "...P..."}, {4640, 93, 33, 33}, 47490, 12145},
        {"five", {{8, 10}, {9, 10}, {10, 10}, {11, 10}}, {}, {12, 10},
         {".PPPPP.", "...P...", "...P...", "...P..."}, {137000, 33, 33, 33}, 137049, 68549},
        {"four blocked at one end", {{8, 10}, {9, 10}, {10, 10}}, {{7, 10}}, {11, 10},
         {"OPPPP..", "...P...", "...P...", "...P..."}, {98, 33, 33, 33}, 147, 147},
        {"four blocked at both ends", {{9, 10}, {10, 10}, {12, 10}}, {{8, 10}, {13, 10}}, {11, 10},
         {"PPPO...", "...P...", "...P...", "...P..."}, {0, 33, 33, 33}, 82, 82},
        {"three with a gap", {{8, 10}, {10, 10}}, {}, {11, 10},
         {".P.PP..", "...P...", "...P...", "...P..."}, {78, 33, 33, 33}, 127, 127},
        {"three blocked at one end", {{8, 10}, {9, 10}}, {{7, 10}}, {10, 10},
         {"OPPP...", "...P...", "...P...", "...P..."}, {71, 33, 33, 33}, 120, 120},
        {"edge of the board", {{1, 3}, {1, 4}, {1, 5}}, {}, {1, 2},
         {"OP.....", ".PPPP..", "OP.OOOO", "OP....."}, {10, 4640, 0, 10}, 4655, 2335},
        {"next to a lone opponent stone", {}, {{10, 10}}, {11, 11},
         {"...P...", "...P...", "...P...", "OP....."}, {33, 33, 33, 10}, 82, 82},
        {"five elsewhere on the board", {{8, 10}, {9, 10}, {10, 10}},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {11, 10},
         {"..PPP..", ".......", ".......", "......."}, {93, 0, 0, 0}, 93, 93},
        {"equal windows: the later one (smallest shift) wins", {{10, 10}}, {}, {11, 11},
         {"...P...", "...P...", "...P...", "..PP..."}, {33, 33, 33, 63}, 112, 112},
        {"lone opponent stone, window found first", {}, {{10, 10}}, {9, 9},
         {"...P...", "...P...", "...P...", ".....PO"}, {33, 33, 33, 10}, 82, 82},
        // clang-format on
    };
    for (const Case& c : cases) {
        const TBoardCells cells = Board(c.players, c.opponents);
        const cPoint attack(cells, c.point, Side::X, true);
        const cPoint defend(cells, c.point, Side::X, false);
        // Patterns and line scores are compared for the attacking object only; the defending one
        // is checked through its final value.
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(Notation(attack, attack.Lines[d]), c.lines[d])
                << c.name << " direction " << d;
            EXPECT_EQ(attack.PatternScore(attack.Lines[d]), c.scores[d]) << c.name << " " << d;
        }
        EXPECT_EQ(attack.Value, c.attacking) << c.name;
        EXPECT_EQ(defend.Value, c.defending) << c.name;
    }
}

TEST(PointValue, TrialStoneOnlyOnThePrivateBoard) {
    const TBoardCells cells = Board({{8, 10}, {9, 10}, {10, 10}}, {{4, 4}});
    const TBoardCells before = cells;
    const cPoint point(cells, {11, 10}, Side::X, true);
    // The trial stone goes onto the point's own copy, so a caller can value many points on one
    // board without undoing anything.
    EXPECT_EQ(cells, before);
    EXPECT_EQ(point.Board.CellAt(11, 10), 'x');
    // Lines stay in direction order after the valuation.
    const char directions[4] = {'x', 'y', 'a', 'b'};
    // Scanning a direction again must give the stored line; this would fail if the lines were
    // reordered by score while the value is worked out.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(point.Lines[d], point.ScanDirection(directions[d]));
}

TEST(PointValue, PointOnAStone) {
    const TBoardCells cells = Board({{10, 10}, {11, 10}}, {{12, 10}});
    // On the player's own stone: valued as if placed. On the opponent's: 0.
    const cPoint own(cells, {10, 10}, Side::X, true);
    // The second board lacks the stone at (10,10), and the trial stone puts it back, so both
    // objects value the same position and must agree.
    const cPoint free(Board({{11, 10}}, {{12, 10}}), {10, 10}, Side::X, true);
    EXPECT_EQ(own.Value, free.Value);
    EXPECT_EQ(cPoint(cells, {12, 10}, Side::X, true).Value, 0);
}
