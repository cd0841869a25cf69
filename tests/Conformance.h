// The shared conformance positions, read once for the tests that use them.
#pragma once

#include <string>

#include "Fixtures.h"
#include "Positions.h"

inline const PositionsRead& ConformancePositions() {
    static const PositionsRead read = ParsePositions(
        ReadFile(std::string(FIVEROW_SHARED_DIR) + "/conformance/positions.txt"), "positions.txt");
    return read;
}
