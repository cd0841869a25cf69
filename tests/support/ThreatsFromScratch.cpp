#include "support/ThreatsFromScratch.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/FoursFromScratch.h"

namespace fiverow {

namespace {
constexpr int32_t Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

struct Plain {
    TBoardCells Cells;
    Side Attacker;
    bool Threats;
    Rule Played;
    std::vector<BoardPoint> Line; // the side's moves so far
    FirstTry Hint{};

    char& At(BoardPoint p) { return Cells.At(p.X, p.Y); }
    std::vector<BoardPoint> FivePoints(Side side) {
        return FivePointsFromScratch(Cells, side, Played);
    }
    size_t Fives(Side side) { return FivePoints(side).size(); }
    bool Forbidden(Side side, BoardPoint p) {
        return ForbiddenForFromScratch(Cells, side, p, Played);
    }
    std::vector<BoardPoint> Empty() {
        std::vector<BoardPoint> out;
        for (int32_t y = 1; y <= Cells.Size; ++y)
            for (int32_t x = 1; x <= Cells.Size; ++x)
                if (!IsStone(Cells.At(x, y))) out.push_back({x, y});
        return out;
    }
    // Whether p lies in a row of five with at least count of side's stones
    // and none of the other's (a four needs three there, a three two).
    bool InRowWith(BoardPoint p, Side side, int32_t count) {
        const char own = Symbol(side), other = Symbol(~side);
        for (const auto& d : Directions)
            for (int32_t back = 0; back < 5; ++back) {
                // The row starts back cells before p, so the five values of back cover each row of
                // five through p. With p.X = 3 and back = 2 along x, the row runs from 1 to 5.
                // Both ends on the board means all of it is.
                const int32_t x = p.X - back * d[0], y = p.Y - back * d[1];
                const int32_t ex = x + 4 * d[0], ey = y + 4 * d[1];
                if (x < 1 || x > Cells.Size || y < 1 || y > Cells.Size || ex < 1 ||
                    ex > Cells.Size || ey < 1 || ey > Cells.Size)
                    continue;
                int32_t mine = 0, theirs = 0;
                for (int32_t k = 0; k < 5; ++k) {
                    const char c = Cells.At(x + k * d[0], y + k * d[1]);
                    mine += c == own;
                    theirs += c == other;
                }
                if (mine >= count && theirs == 0) return true;
            }
        return false;
    }
    // Whether side has a move that leaves it two five points.
    bool OpenFourMove(Side side) {
        for (const BoardPoint q : Empty()) {
            // Side has no five point when this is called, so q itself must create them: a row of
            // five needs three stones besides q and the last free point. The cheap row count also
            // spares the forbidden test for most points.
            if (!InRowWith(q, side, 3) || Forbidden(side, q)) continue;
            At(q) = Symbol(side);
            const bool open = Fives(side) >= 2;
            At(q) = ' ';
            if (open) return true;
        }
        return false;
    }
    bool BuildsOnLine(BoardPoint p) const {
        // The first move has nothing to build on, so any three may open the line.
        if (Line.empty()) return true;
        return std::any_of(Line.begin(), Line.end(), [&](BoardPoint q) {
            const int32_t dx = std::abs(p.X - q.X), dy = std::abs(p.Y - q.Y);
            // From (5,5), the point (8,8) passes, with both distances 3. The point (7,8) fails,
            // with distances 2 and 3 on no common line.
            return (dx == 0 || dy == 0 || dx == dy) && std::max(dx, dy) <= 4;
        });
    }
    // The empty points of rows of five with three of side's stones and none of the other's.
    std::vector<BoardPoint> ThreeRowPoints(Side side) {
        std::vector<BoardPoint> out;
        const char own = Symbol(side), other = Symbol(~side);
        for (int32_t y = 1; y <= Cells.Size; ++y)
            for (int32_t x = 1; x <= Cells.Size; ++x)
                for (const auto& d : Directions) {
                    const int32_t ex = x + 4 * d[0], ey = y + 4 * d[1];
                    if (ex < 1 || ex > Cells.Size || ey < 1 || ey > Cells.Size) continue;
                    int32_t mine = 0, theirs = 0;
                    for (int32_t k = 0; k < 5; ++k) {
                        const char c = Cells.At(x + k * d[0], y + k * d[1]);
                        mine += c == own;
                        theirs += c == other;
                    }
                    if (mine != 3 || theirs != 0) continue;
                    for (int32_t k = 0; k < 5; ++k) {
                        const BoardPoint p{x + k * d[0], y + k * d[1]};
                        // Overlapping rows share free points, so each is added once. Forbidden
                        // points stay in; Three leaves them out.
                        if (!IsStone(At(p)) && std::find(out.begin(), out.end(), p) == out.end())
                            out.push_back(p);
                    }
                }
        return out;
    }

    bool Or(int32_t depth, const BoardPoint* only = nullptr) {
        const Side defender = ~Attacker;
        if (depth < 1) return false;
        if (Fives(Attacker) > 0) return only ? FiveAt(*only) : true;
        if (depth < 2) return false;
        const std::vector<BoardPoint> threat = FivePoints(defender);
        if (threat.size() >= 2) return false;
        std::vector<BoardPoint> moves = threat.size() == 1 ? threat : Empty();
        if (Hint && !only && moves.size() > 1)
            if (const std::optional<BoardPoint> h = Hint(Cells, Attacker, depth)) {
                const auto at = std::find(moves.begin(), moves.end(), *h);
                if (at != moves.end()) std::rotate(moves.begin(), at, at + 1);
            }
        for (const BoardPoint m : moves) {
            if (only && !(m == *only)) continue;
            // A four or a three (but for the forced move) has two of the side's
            // stones in a row of five with it.
            if (threat.empty() && !InRowWith(m, Attacker, 2)) continue;
            if (Forbidden(Attacker, m)) continue;
            At(m) = Symbol(Attacker);
            const std::vector<BoardPoint> made = FivePoints(Attacker);
            bool won = false;
            if (made.size() >= 2 || (made.size() == 1 && Forbidden(defender, made[0]))) {
                won = true;
            } else if (made.size() == 1) {
                At(made[0]) = Symbol(defender);
                if (!HoldsFiveFromScratch(Cells, Played)) {
                    Line.push_back(m);
                    won = Or(depth - 1);
                    Line.pop_back();
                }
                At(made[0]) = ' ';
            } else if (Threats && depth >= 3 && (threat.size() == 1 || BuildsOnLine(m)) &&
                       OpenFourMove(Attacker)) {
                Line.push_back(m);
                won = Three(depth - 1);
                Line.pop_back();
            }
            At(m) = ' ';
            if (won) return true;
        }
        return false;
    }
    bool FiveAt(BoardPoint p) {
        const std::vector<BoardPoint> five = FivePoints(Attacker);
        return std::find(five.begin(), five.end(), p) != five.end();
    }
    // The side's moves that leave it two five points.
    std::vector<BoardPoint> OpenFourMoves(Side side) {
        std::vector<BoardPoint> out;
        for (const BoardPoint q : Empty()) {
            if (!InRowWith(q, side, 3) || Forbidden(side, q)) continue;
            At(q) = Symbol(side);
            if (Fives(side) >= 2) out.push_back(q);
            At(q) = ' ';
        }
        return out;
    }
    // Whether one of moves, each an open four move of the attacker's before
    // the defender's last stone, still is one. Outside renju a defender's
    // stone makes the attacker no new five point, so no other move can be.
    bool OpensFourAmong(const std::vector<BoardPoint>& moves) {
        for (const BoardPoint q : moves) {
            if (IsStone(At(q))) continue;
            At(q) = Symbol(Attacker);
            const bool open = Fives(Attacker) >= 2;
            At(q) = ' ';
            if (open) return true;
        }
        return false;
    }
    bool Three(int32_t depth) {
        const Side defender = ~Attacker;
        std::vector<BoardPoint> replies, fours, stops;
        // A stone changes the five points of the rows of five through it
        // alone: a point in no such row with one of the side's open four
        // moves stops none of them, and one in no row of three of the
        // defender's makes him no four. Under renju a forbidden point may
        // turn on stones further off, so every point is tried there.
        const std::vector<BoardPoint> open = OpenFourMoves(Attacker);
        const auto nearOpen = [&](BoardPoint c) {
            return std::any_of(open.begin(), open.end(), [&](BoardPoint q) {
                const int32_t dx = std::abs(c.X - q.X), dy = std::abs(c.Y - q.Y);
                return (dx == 0 || dy == 0 || dx == dy) && std::max(dx, dy) <= 4;
            });
        };
        for (const BoardPoint c : Empty()) {
            if (Played != Rule::Renju && !nearOpen(c) && !InRowWith(c, defender, 3)) continue;
            if (Forbidden(defender, c)) continue;
            At(c) = Symbol(defender);
            if (InRowWith(c, defender, 4) && !FivePoints(defender).empty())
                fours.push_back(c);
            else if (Played == Rule::Renju ? !OpenFourMove(Attacker) : !OpensFourAmong(open))
                stops.push_back(c);
            At(c) = ' ';
        }
        replies = fours;
        if (stops.empty()) {
            for (const BoardPoint c : ThreeRowPoints(Attacker))
                if (std::find(replies.begin(), replies.end(), c) == replies.end() &&
                    !Forbidden(defender, c))
                    replies.push_back(c);
        } else {
            replies.insert(replies.end(), stops.begin(), stops.end());
        }
        for (const BoardPoint c : replies) {
            At(c) = Symbol(defender);
            const bool wins = Or(depth);
            At(c) = ' ';
            if (!wins) return false;
        }
        return true;
    }
};
} // namespace

int32_t ShortestWinFromScratch(const TBoardCells& cells, Side side, int32_t maxMoves, bool threats,
                               Rule rule) {
    if (HoldsFiveFromScratch(cells, rule)) return 0;
    Plain plain{cells, side, threats, rule, {}};
    // Raising the budget by one each time makes the first success the shortest win.
    for (int32_t moves = 1; moves <= maxMoves; ++moves)
        if (plain.Or(moves)) return moves;
    return 0;
}

bool WinsWithFromScratch(const TBoardCells& cells, Side side, BoardPoint first, int32_t moves,
                         bool threats, Rule rule, const FirstTry& hint) {
    if (HoldsFiveFromScratch(cells, rule)) return false;
    Plain plain{cells, side, threats, rule, {}, hint};
    return plain.Or(moves, &first);
}

} // namespace fiverow
