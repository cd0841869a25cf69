// A position from any source (a board file, a position file, a record, a
// board text): the side to move and the cells.
#pragma once

#include "engine/Side.h"
#include "engine/UGameArray.h"

namespace fiverow {

struct Position {
    Side Own = Side::X;
    TBoardCells Cells;
};

} // namespace fiverow
