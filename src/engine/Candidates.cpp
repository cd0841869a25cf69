/*
 * Turns a board into one bit mask a row and finds the free points beside stones by shifting and
 * joining whole rows. NearStones works on the masks that StoneRows makes.
 */
#include "engine/Candidates.h"

namespace fiverow {

CandidateRows StoneRows(const TBoardCells& cells) {
    CandidateRows stones{};
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x)
            if (IsStone(cells.At(x, y))) stones[y - 1] |= 1u << (x - 1);
    return stones;
}

CandidateRows NearStones(const CandidateRows& stones, int32_t size) {
    const uint32_t rowMask = (1u << size) - 1;
    CandidateRows rows{};
    for (int32_t y = 0; y < size; ++y) {
        uint32_t near = 0;
        for (int32_t dy = -1; dy <= 1; ++dy) {
            if (y + dy < 0 || y + dy >= size) continue;
            const uint32_t s = stones[y + dy];
            // A stone in column 3 (0b00100) marks columns 2 to 4 (0b01110); from the last column
            // the left shift leaves the board, and rowMask drops that bit.
            near |= s | (s << 1) | (s >> 1);
        }
        rows[y] = near & ~stones[y] & rowMask;
    }
    return rows;
}

} // namespace fiverow
