// The board seen by one judged side as packed lines: every row, column and
// diagonal is one 64-bit word of two-bit cell states (see PatternTable.h),
// padded with five off-board cells at each end (the cells past a smaller
// board's edge are off-board too: 22 cells and the padding fill the word). A point's seven-cell
// stretches are then shifts of a word and their scores lookups in the pattern table, so valuing a
// point needs no board copy and no trial stone.
//
// This is the fast path of the valuation, the one the judges use. It gives
// exactly the values of cPoint (UPoint.h), the literal form of the same rules,
// which the tests keep as its reference.
#pragma once

#include <cstdint>

#include "engine/UGameArray.h"
#include "engine/UTypes.h"

namespace fiverow {

struct PointValues {
    int32_t Attack;  // Own's stone tried on the point, attacking
    int32_t Defence; // Other's stone tried on the point, defending
};

class PackedLines {
public:
    // The lines of cells seen by own: own's stones are StateOwn, the other
    // side's StateOther.
    PackedLines(const TBoardCells& cells, Side own);

    // Both values of a point on the board; placed tells whether the trial
    // stone goes onto the point (it does not on a board that holds a five, or
    // when the point holds a stone).
    PointValues ValuesAt(BoardPoint point, bool placed) const;
    int32_t AttackAt(BoardPoint point, bool placed) const;

    // A stone of state onto a free point (off-board points are never free).
    void PlaceOnFree(BoardPoint point, uint32_t state);
    // The stone at point taken off: the point is free again.
    void TakeOff(BoardPoint point);

    bool operator==(const PackedLines&) const = default;

private:
    // The 11 cells from 5 before to 5 after the point, in direction order.
    void Around(BoardPoint point, uint32_t lines[4]) const;

    // The first Size rows and columns and 2 Size - 1 diagonals are the board's.
    int32_t Size;
    uint64_t Rows[MaxBoardSize];            // "x": row Y, cell X
    uint64_t Columns[MaxBoardSize];         // "y": column X, cell Y
    uint64_t Rising[2 * MaxBoardSize - 1];  // "a": X + Y constant, cell X
    uint64_t Falling[2 * MaxBoardSize - 1]; // "b": Y - X + Size - 1 constant, cell X
};

} // namespace fiverow
