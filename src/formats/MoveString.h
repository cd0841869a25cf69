// Games as move strings, as players paste them: "h8i9j10", a column letter
// ('a' = column 0, up to 'v'; capitals accepted) and a row number from 1 a
// move, x first and the sides in turn. Rows count from the bottom, as on a
// printed board, or from the top, as match tools count them. A move string
// holds no size: the reader is told it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/GameRecord.h"
#include "formats/RecordsRead.h"

namespace fiverow {

enum class RowOrder { Bottom, Top };

struct MoveStringOptions {
    RowOrder Rows = RowOrder::Bottom; // with 15 by 15, "h8" is the centre, 7,7
    int32_t Size = DefaultRecordSize;
};

// One game a non-blank line; spaces between the moves are allowed.
RecordsRead ReadMoveStrings(std::string_view text, const MoveStringOptions& options = {});

// The game's move string, with no line end. A game with setup stones, or
// whose sides do not take turns from x, has none.
Result<std::string> WriteMoveString(const GameRecord& game, RowOrder rows = RowOrder::Bottom);

// One point in the notation: "h8".
std::string MoveText(BoardPoint point, int32_t size, RowOrder rows = RowOrder::Bottom);

} // namespace fiverow
