// Random stones for the tests' random boards: each at a point drawn x first,
// then y, from low to low + span - 1, three in five of them the side most's
// and the others the other side's (a point drawn twice keeps the later one).
#pragma once

#include <cstdint>
#include <random>

#include "engine/Side.h"
#include "engine/UGameArray.h"

namespace fiverow {

inline void ScatterStones(TBoardCells& cells, std::mt19937& random, int32_t stones, int32_t low,
                          int32_t span, Side most) {
    for (int32_t i = 0; i < stones; ++i) {
        const int32_t x = low + static_cast<int32_t>(random() % span);
        const int32_t y = low + static_cast<int32_t>(random() % span);
        cells.At(x, y) = Symbol(random() % 5 < 3 ? most : ~most);
    }
}

} // namespace fiverow
