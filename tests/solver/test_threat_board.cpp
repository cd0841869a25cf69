// The board, played and taken back through random games on several sizes
// under each rule: what it keeps up to date is what a board made from
// scratch keeps, and its patterns, threats, windows, fives and forbidden
// points are those of plain definitions written here from the rows of
// stones on the cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Rule.h"
#include "solver/Forbidden.h"
#include "solver/ThreatBoard.h"

namespace {
using namespace fiverow;
using Cell = ThreatBoard::Cell;

// The four lines as steps, in the board's order of directions.
constexpr int Lines[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

bool On(const TBoardCells& cells, BoardPoint q) {
    return q.X >= 1 && q.Y >= 1 && q.X <= cells.Size && q.Y <= cells.Size;
}
bool Holds(const TBoardCells& cells, BoardPoint q, Side side) {
    return On(cells, q) && cells.At(q.X, q.Y) == Symbol(side);
}
bool IsFree(const TBoardCells& cells, BoardPoint q) {
    return On(cells, q) && !SideOfSymbol(cells.At(q.X, q.Y));
}
BoardPoint Step(BoardPoint p, int d, int k) {
    return {p.X + k * Lines[d][0], p.Y + k * Lines[d][1]};
}

// The row of side's stones through p (which holds one) along line d.
int32_t Row(const TBoardCells& cells, BoardPoint p, int d, Side side) {
    int32_t length = 1;
    for (int k = 1; Holds(cells, Step(p, d, k), side); ++k) ++length;
    for (int k = -1; Holds(cells, Step(p, d, k), side); --k) ++length;
    return length;
}

Pattern Below(Pattern next) {
    switch (next) {
    case Pattern::OpenFour:
        return Pattern::OpenThree;
    case Pattern::Four:
        return Pattern::Three;
    case Pattern::OpenThree:
        return Pattern::OpenTwo;
    case Pattern::Three:
        return Pattern::Two;
    default:
        return Pattern::None;
    }
}

// What side's stone on p (placed there) makes along line d: a row that wins
// through p, or the points within four that would make one, or the best of
// what one more stone there would make (three more at most: a two, then a
// three, then a four).
Pattern PlainPattern(TBoardCells& cells, Rule rule, BoardPoint p, int d, Side side, int more) {
    if (RowWins(rule, side, Row(cells, p, d, side))) return Pattern::Five;
    int fivePoints = 0;
    Pattern best = Pattern::None;
    for (int k = -4; k <= 4; ++k) {
        const BoardPoint q = Step(p, d, k);
        if (k == 0 || !IsFree(cells, q)) continue;
        cells.At(q.X, q.Y) = Symbol(side);
        if (RowWins(rule, side, Row(cells, p, d, side)))
            ++fivePoints;
        else if (more > 0)
            best = std::max(best, Below(PlainPattern(cells, rule, p, d, side, more - 1)));
        cells.At(q.X, q.Y) = ' ';
    }
    return fivePoints >= 2 ? Pattern::OpenFour : fivePoints == 1 ? Pattern::Four : best;
}

Pattern PatternAt(TBoardCells& cells, Rule rule, BoardPoint p, int d, Side side) {
    cells.At(p.X, p.Y) = Symbol(side);
    const Pattern found = PlainPattern(cells, rule, p, d, side, 3);
    cells.At(p.X, p.Y) = ' ';
    return found;
}

// The windows of the free point p along line d: rows of five cells through
// it on the board with none of the other side's stones, and where six does
// not win, none of side's just beyond them.
uint8_t WindowsAt(const TBoardCells& cells, Rule rule, BoardPoint p, int d, Side side) {
    const bool exact = !RowWins(rule, side, 6);
    uint8_t bits = 0;
    for (int start = -4; start <= 0; ++start) {
        int own = 0;
        bool open = true;
        for (int k = start; k < start + 5; ++k) {
            const BoardPoint q = Step(p, d, k);
            open = open && On(cells, q) && !Holds(cells, q, ~side);
            own += Holds(cells, q, side);
        }
        if (exact && (Holds(cells, Step(p, d, start - 1), side) ||
                      Holds(cells, Step(p, d, start + 5), side)))
            open = false;
        if (!open) continue;
        if (own == 2) bits |= InTwo;
        if (own == 3) bits |= InThree;
        if (own == 4) bits |= InFour;
    }
    return bits;
}

bool PlainFive(const TBoardCells& cells, Rule rule, Side side) {
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x)
            for (int d = 0; d < 4; ++d)
                if (Holds(cells, {x, y}, side) && RowWins(rule, side, Row(cells, {x, y}, d, side)))
                    return true;
    return false;
}

std::vector<Cell> SortedOf(const ThreatBoard::Points& points) {
    std::vector<Cell> cells(points.At.begin(), points.At.begin() + points.Count);
    std::sort(cells.begin(), cells.end());
    return cells;
}

// One random game's steps on a board, with its cells beside it.
struct Game {
    Game(int32_t size, Rule rule)
        : Played(rule), Cells(EmptyCells(size)),
          Board(std::make_unique<ThreatBoard>(Cells, rule, Side::X)) {}
    Rule Played;
    TBoardCells Cells;
    std::unique_ptr<ThreatBoard> Board;
    std::vector<Cell> Stones;
};

// The points whose facts a step may change (those within five of it on its
// lines), and a few others drawn at random.
std::vector<BoardPoint> Watched(const Game& g, BoardPoint changed, std::mt19937& draw) {
    std::vector<BoardPoint> points;
    const int d = static_cast<int>(draw() % 4);
    for (int k = -5; k <= 5; ++k)
        if (IsFree(g.Cells, Step(changed, d, k))) points.push_back(Step(changed, d, k));
    for (int i = 0; i < 3; ++i) {
        const BoardPoint q{static_cast<int32_t>(1 + draw() % g.Cells.Size),
                           static_cast<int32_t>(1 + draw() % g.Cells.Size)};
        if (IsFree(g.Cells, q)) points.push_back(q);
    }
    return points;
}

void CheckAgainstPlain(Game& g, const std::vector<BoardPoint>& points, const std::string& where) {
    const ThreatBoard& b = *g.Board;
    ASSERT_TRUE(b.Consistent()) << where;
    for (const Side side : {Side::X, Side::O}) {
        ASSERT_EQ(b.HasFive(side), PlainFive(g.Cells, g.Played, side)) << where;
        for (const BoardPoint p : points) {
            const Cell c = ThreatBoard::CellOf(p);
            Pattern lines[4];
            for (int d = 0; d < 4; ++d) {
                lines[d] = PatternAt(g.Cells, g.Played, p, d, side);
                ASSERT_EQ(static_cast<int>(b.LineAt(c, d, side)), static_cast<int>(lines[d]))
                    << where << ": " << Symbol(side) << " at " << p.X << "," << p.Y << " line "
                    << d;
            }
            ASSERT_EQ(static_cast<int>(b.ThreatAt(c, side)), static_cast<int>(ThreatOf(lines)))
                << where << ": " << Symbol(side) << " at " << p.X << "," << p.Y;
        }
        // The lists: every free point by its windows.
        std::vector<Cell> fives, fours, twos;
        for (const Cell c : b.BoardCells()) {
            const BoardPoint p = ThreatBoard::PointOf(c);
            if (!IsFree(g.Cells, p)) continue;
            uint8_t windows = 0;
            for (int d = 0; d < 4; ++d) windows |= WindowsAt(g.Cells, g.Played, p, d, side);
            if (windows & InFour) fives.push_back(c);
            if (windows & InThree) fours.push_back(c);
            if (windows & InTwo) twos.push_back(c);
        }
        ThreatBoard::Points listed;
        b.FivePoints(side, listed);
        ASSERT_EQ(SortedOf(listed), fives) << where << ": five points of " << Symbol(side);
        ASSERT_EQ(b.FivePointCount(side), std::min<int>(2, static_cast<int>(fives.size())))
            << where;
        b.FourMoves(side, listed);
        ASSERT_EQ(SortedOf(listed), fours) << where << ": four moves of " << Symbol(side);
        b.TwoWindowPoints(side, listed);
        ASSERT_EQ(SortedOf(listed), twos) << where << ": three moves of " << Symbol(side);
    }
    if (g.Played == Rule::Renju)
        for (const Cell c : b.BoardCells()) {
            const BoardPoint p = ThreatBoard::PointOf(c);
            if (!IsFree(g.Cells, p)) continue;
            ASSERT_EQ(b.ForbiddenFor(Side::X, c), ForbiddenAt(g.Cells, p) != ForbiddenKind::None)
                << where << ": forbidden at " << p.X << "," << p.Y;
            ASSERT_FALSE(b.ForbiddenFor(Side::O, c)) << where;
        }
}

TEST(ThreatBoard, KeepsUpWithRandomGamesUnderEachRule) {
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju})
        for (const int32_t size : {7, 15, 22}) {
            std::mt19937 draw(static_cast<uint32_t>(size * 3 + static_cast<int>(rule)));
            Game g(size, rule);
            const int steps = size == 22 ? 60 : 3 * size * size / 2;
            for (int step = 0; step < steps; ++step) {
                const std::string where = std::string(RuleName(rule)) + " " + std::to_string(size) +
                                          " step " + std::to_string(step);
                // Mostly plays, sometimes takes back, and fills a small board now and then.
                const bool back =
                    !g.Stones.empty() &&
                    (g.Stones.size() == static_cast<size_t>(size * size) || draw() % 3 == 0);
                Cell changed;
                if (back) {
                    changed = g.Stones.back();
                    g.Stones.pop_back();
                    const Side side = g.Board->ToMove();
                    g.Board->Undo();
                    ASSERT_EQ(g.Board->ToMove(), ~side) << where;
                    const BoardPoint p = ThreatBoard::PointOf(changed);
                    g.Cells.At(p.X, p.Y) = ' ';
                } else {
                    std::vector<Cell> free;
                    for (const Cell c : g.Board->BoardCells())
                        if (g.Board->IsEmpty(c)) free.push_back(c);
                    changed = free[draw() % free.size()];
                    const BoardPoint p = ThreatBoard::PointOf(changed);
                    g.Cells.At(p.X, p.Y) = Symbol(g.Board->ToMove());
                    g.Board->Play(changed);
                    g.Stones.push_back(changed);
                }
                // Some forbidden points asked for before the next step, so
                // that answers are kept across it.
                if (rule == Rule::Renju)
                    for (const Cell c : g.Board->BoardCells())
                        if (g.Board->IsEmpty(c) && draw() % 2 == 0)
                            g.Board->ForbiddenFor(Side::X, c);
                CheckAgainstPlain(g, Watched(g, ThreatBoard::PointOf(changed), draw), where);
                if (HasFatalFailure()) return;
                // The same position made from scratch hashes alike.
                ASSERT_EQ(ThreatBoard(g.Cells, rule, g.Board->ToMove()).HashWithMover(),
                          g.Board->HashWithMover())
                    << where;
            }
        }
}

TEST(ThreatBoard, HashesAsTheStonesAndTheSideToMove) {
    TBoardCells cells = EmptyCells(15);
    cells.At(8, 8) = 'x';
    cells.At(9, 8) = 'o';
    const auto made = std::make_unique<ThreatBoard>(EmptyCells(15), Rule::Freestyle, Side::X);
    ThreatBoard& b = *made;
    b.Play(ThreatBoard::CellOf({9, 8}), Side::O);
    b.Play(ThreatBoard::CellOf({8, 8}), Side::X);
    EXPECT_EQ(b.Hash(), ThreatBoard(cells).Hash()); // in another order
    EXPECT_EQ(b.ToMove(), Side::O);
    EXPECT_NE(b.HashWithMover(), ThreatBoard(cells, Rule::Freestyle, Side::X).HashWithMover());
    EXPECT_EQ(b.HashWithMover(), ThreatBoard(cells, Rule::Freestyle, Side::O).HashWithMover());
    b.Undo();
    b.Undo();
    // The side of the stone taken last is to move.
    EXPECT_EQ(b.ToMove(), Side::O);
    EXPECT_EQ(b.HashWithMover(),
              ThreatBoard(EmptyCells(15), Rule::Freestyle, Side::O).HashWithMover());
}

} // namespace
