// The points a judge considers: free points with a stone in the 3 by 3 square
// around them, as one mask a row (bit X - 1 for column X); rows and columns
// beyond the board's size are 0.
#pragma once

#include <array>
#include <cstdint>

#include "engine/UGameArray.h"

namespace fiverow {

using CandidateRows = std::array<uint32_t, MaxBoardSize>;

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
