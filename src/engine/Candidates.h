// The points a judge considers: free points with a stone in the 3 by 3 square
// around them, as one mask a row (bit X - 1 for column X); rows and columns
// beyond the board's size are 0.
#pragma once

#include <array>
#include <cstdint>

#include "engine/UGameArray.h"

namespace fiverow {

using CandidateRows = std::array<uint32_t, MaxBoardSize>;

// Whether the point (1-based) is in the rows; every point in or beyond the
// rows' size is not, unless set.
inline bool HasPoint(const CandidateRows& rows, BoardPoint point) {
    return point.X >= 1 && point.X <= MaxBoardSize && point.Y >= 1 && point.Y <= MaxBoardSize &&
           (rows[point.Y - 1] >> (point.X - 1) & 1u) != 0;
}
// The point (1-based, on the board) added to the rows.
inline void AddPoint(CandidateRows& rows, BoardPoint point) {
    rows[point.Y - 1] |= 1u << (point.X - 1);
}
// Whether no point is in the rows.
inline bool NoPoint(const CandidateRows& rows) {
    for (const uint32_t row : rows)
        if (row != 0) return false;
    return true;
}
// The rows of a without the points of b.
inline CandidateRows Without(CandidateRows a, const CandidateRows& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] &= ~b[i];
    return a;
}

// The cells holding 'x' or 'o', in the same row masks.
CandidateRows StoneRows(const TBoardCells& cells);

// The free points with a stone in the 3 by 3 square around them, on a board
// of size by size.
CandidateRows NearStones(const CandidateRows& stones, int32_t size);

// Calls visit(point) for every candidate in scan order: row by row, then by column.
template <typename Visit> void ForEachCandidate(const CandidateRows& rows, Visit&& visit) {
    for (int32_t y = 1; y <= MaxBoardSize; ++y) {
        for (uint32_t bits = rows[y - 1]; bits != 0; bits &= bits - 1) {
            const int32_t x = __builtin_ctz(bits) + 1;
            visit(BoardPoint{x, y});
        }
    }
}

} // namespace fiverow
