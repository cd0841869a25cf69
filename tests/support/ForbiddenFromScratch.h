// Renju's forbidden points found the plain, slow way, from the words of the
// rules, for the tests and the fuzz targets to check the engine's with: the
// cells along each line as text, window by window, and the three's four
// point asked again by the same definition (the recursion).
#pragma once

#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "solver/Forbidden.h"

namespace fiverow {

ForbiddenKind ForbiddenFromScratch(const TBoardCells& cells, BoardPoint p);

} // namespace fiverow
