// What the differential fuzz targets share: a board of any size from 5 to 22
// made from the fuzzer's bytes, and a readable report of a difference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/UGameArray.h"

namespace fiverow {

// Byte 0 chooses the size, byte 1 the side to play; every further
// byte is a cell in scan order: mostly blanks and stones, now and then another
// character (a capital, a digit). Cells without a byte stay blank.
struct FuzzBoard {
    TBoardCells Cells;
    Side Own = Side::X;
};

inline FuzzBoard BoardFromBytes(const uint8_t* data, size_t size) {
    FuzzBoard b;
    const int32_t n = size > 0 ? MinBoardSize + data[0] % (MaxBoardSize - MinBoardSize + 1) : 20;
    b.Cells = cGameArray(Side::X, n).Cells;
    b.Own = size > 1 && (data[1] & 1) ? Side::O : Side::X;
    size_t at = 2;
    for (int32_t y = 1; y <= n; ++y)
        for (int32_t x = 1; x <= n && at < size; ++x, ++at) {
            const uint8_t v = data[at];
            const uint8_t kind = v % 16;
            b.Cells.At(x, y) = kind < 7    ? ' '
                               : kind < 11 ? 'x'
                               : kind < 15 ? 'o'
                                           : "XO0y-#"[v / 16 % 6];
        }
    return b;
}

// Prints the board, the side and what differs, then stops the fuzzer.
[[noreturn]] inline void Difference(const FuzzBoard& b, const std::string& what) {
    std::fprintf(stderr, "difference on this %d by %d board, %c to play:\n", b.Cells.Size,
                 b.Cells.Size, Symbol(b.Own));
    for (const std::string& row : BoardRows(b.Cells)) std::fprintf(stderr, "%s\n", row.c_str());
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

} // namespace fiverow
