// The strong level's board, played and taken back through random games on
// every kind of size: what it keeps up to date is what the stones give, and
// its fives and fours are the threat board's, found by other means.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "play/PatternBoard.h"
#include "solver/ThreatBoard.h"

namespace {
using namespace fiverow;
using Cell = PatternBoard::Cell;

// The free cells where side's stone makes a pattern at least p in some
// line and no five in any.
std::vector<BoardPoint> WithLine(const PatternBoard& b, Side side, Pattern p) {
    std::vector<BoardPoint> points;
    for (const Cell c : b.BoardCells())
        if (b.IsEmpty(c) && b.ThreatAt(c, side) != PointThreat::Five &&
            b.HasLineAtLeast(c, side, p))
            points.push_back(PatternBoard::PointOf(c));
    return points;
}

std::vector<BoardPoint> WithThreat(const PatternBoard& b, Side side, PointThreat t) {
    std::vector<BoardPoint> points;
    for (const Cell c : b.BoardCells())
        if (b.IsEmpty(c) && b.ThreatAt(c, side) == t) points.push_back(PatternBoard::PointOf(c));
    return points;
}

std::vector<BoardPoint> Sorted(const ThreatBoard::Points& p, const std::vector<BoardPoint>& drop) {
    std::vector<BoardPoint> points;
    for (int i = 0; i < p.Count; ++i) {
        const BoardPoint q = ThreatBoard::PointOf(p.At[i]);
        if (std::find(drop.begin(), drop.end(), q) == drop.end()) points.push_back(q);
    }
    return points;
}

bool Before(const BoardPoint& a, const BoardPoint& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
}

TEST(PatternBoard, KeepsUpWithRandomGamesAndAgreesWithTheThreatBoard) {
    for (const int32_t size : {5, 9, 15, 22}) {
        std::mt19937 draw(static_cast<uint32_t>(size));
        PatternBoard board(EmptyCells(size), Side::X);
        ThreatBoard threats(EmptyCells(size));
        std::vector<Cell> played;
        for (int step = 0; step < 4 * size * size; ++step) {
            // Mostly plays, sometimes takes back, and fills the board now and then.
            const bool back =
                !played.empty() &&
                (played.size() == static_cast<size_t>(size * size) || draw() % 3 == 0);
            if (back) {
                board.Undo();
                threats.Undo(played.back());
                played.pop_back();
            } else {
                std::vector<Cell> free;
                for (const Cell c : board.BoardCells())
                    if (board.IsEmpty(c)) free.push_back(c);
                const Cell c = free[draw() % free.size()];
                threats.Play(c, board.ToMove());
                board.Play(c);
                played.push_back(c);
            }
            ASSERT_TRUE(board.Consistent()) << size << " step " << step;
            ASSERT_EQ(board.Hash(),
                      threats.Hash() ^ (board.ToMove() == Side::O
                                            ? PatternBoard(EmptyCells(size), Side::O).Hash()
                                            : 0))
                << size << " step " << step;
            for (const Side side : {Side::X, Side::O}) {
                ThreatBoard::Points p;
                threats.FivePoints(side, p);
                std::vector<BoardPoint> fives = WithThreat(board, side, PointThreat::Five);
                std::vector<BoardPoint> expected = Sorted(p, {});
                std::sort(expected.begin(), expected.end(), Before);
                EXPECT_EQ(fives, expected) << size << " step " << step;
                threats.FourMoves(side, p);
                std::vector<BoardPoint> fours = WithLine(board, side, Pattern::Four);
                expected = Sorted(p, fives);
                std::sort(expected.begin(), expected.end(), Before);
                EXPECT_EQ(fours, expected) << size << " step " << step;
            }
        }
    }
}

} // namespace
