// Renju's forbidden points: the moves black (x) may not play. The
// definitions, for a black stone played at a free point p, each counted
// along the four lines through p:
//
// - A five: exactly five black stones in a row through p. A move that makes
//   a five wins, and is never forbidden, whatever else it makes.
// - An overline: six or more black stones in a row through p.
// - A four: four black stones, p among them, within five cells of a line
//   whose fifth cell is free and makes a five there (exactly five: a cell
//   that would make six is no five point). A four is its four stones: the
//   two five points of a straight four (.xxxx.) make one four, the two of
//   x.xxx.x (one line) two fours.
// - A straight four: four black stones next to each other whose two ends are
//   both five points.
// - A three: a line through p in which one more black stone, at a free
//   point q that is itself not forbidden once p is played, makes a straight
//   four with p and q among its stones. A line counts once however many such
//   points it has. Whether q is forbidden is this same definition asked
//   again on the board with p played: the recursion that tells a true three
//   from a false one.
// - p is forbidden when it makes no five and makes an overline, or two or
//   more fours (a double four, also within one line), or two or more threes
//   (a double three).
//
// These follow the forbidden-point rules of renju on every board size;
// white has no forbidden point.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/UGameArray.h"
#include "engine/UTypes.h"

namespace fiverow {

enum class ForbiddenKind : uint8_t { None, Overline, DoubleFour, DoubleThree };

// "overline", "double four", "double three" ("" for None).
const char* ForbiddenName(ForbiddenKind kind);

// Whether black may not play the free point p of cells (None for a point
// that is not free).
ForbiddenKind ForbiddenAt(const TBoardCells& cells, BoardPoint p);
// The same on cells that it changes while it looks and leaves as they were.
ForbiddenKind ForbiddenAtInPlace(TBoardCells& cells, BoardPoint p);

// The points of a board that a test read, each once.
class CellsRead {
public:
    explicit CellsRead(int32_t size)
        : Size(size), Marks(static_cast<size_t>(size) * static_cast<size_t>(size)) {}
    // Everything forgotten, for the next test.
    void Begin() {
        Read.clear();
        if (++Stamp == 0) {
            std::fill(Marks.begin(), Marks.end(), 0u);
            Stamp = 1;
        }
    }
    void Note(int32_t x, int32_t y) {
        uint32_t& mark = Marks[static_cast<size_t>((y - 1) * Size + x - 1)];
        if (mark == Stamp) return;
        mark = Stamp;
        Read.push_back({x, y});
    }
    const std::vector<BoardPoint>& Points() const { return Read; }

private:
    int32_t Size;
    uint32_t Stamp = 0;
    std::vector<uint32_t> Marks;
    std::vector<BoardPoint> Read;
};

// The same, with every point of the board whose cell it read noted in read
// (begun anew): a stone changed anywhere else leaves the answer as it is.
ForbiddenKind ForbiddenAtWatched(TBoardCells& cells, BoardPoint p, CellsRead& read);

// Every forbidden point of cells, column by column, with what it makes.
struct ForbiddenPoint {
    BoardPoint Point;
    ForbiddenKind Kind;
};
std::vector<ForbiddenPoint> ForbiddenPoints(const TBoardCells& cells);

// What a black stone at the free point p makes, by the definitions above:
// fives, the longest row, fours, threes.
struct BlackMove {
    bool Five = false;
    int32_t LongestRow = 0;
    int32_t Fours = 0;
    int32_t Threes = 0;
};
BlackMove WhatBlackMakes(const TBoardCells& cells, BoardPoint p);

} // namespace fiverow
