// Any bytes as the board file, and the full decision on the boards the reader
// accepts (the reader alone is fuzz_board_file).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Decision.h"
#include "platform/TextFile.h"

using namespace fiverow;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Side own = size > 0 && (data[0] & 1) ? Side::O : Side::X;
    cGameArray board(own);
    TBoardCells cells;
    const Result<BoardLoaded> loaded =
        board.LoadFromLines(platform::SplitLines(text), "plocha.dat", cells);
    if (loaded.Ok() != loaded.Error().empty()) __builtin_trap();
    if (!loaded) return 0;
    platform::FrozenClock clock;
    platform::FixedRandom random;
    const MoveRecord answer = Decide(cells, own, {.Clock = &clock, .Random = &random}).Answer;
    // The answer is a free point of the board, or no point on a full board.
    if (!(answer.X == -1 && answer.Y == -1) && !board.IsFree({answer.X, answer.Y}))
        __builtin_trap();
    return 0;
}
