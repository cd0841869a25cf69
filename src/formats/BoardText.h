// A board given as text, as the web module takes it: the rows joined by
// "\n" (a "\r" before it is dropped), n rows of n cells for n from 5 to 22.
// 'x' and 'o' are stones, every other character a free cell; 20 rows are
// exactly a board file's rows.
#pragma once

#include <string>
#include <string_view>

#include "engine/UGameArray.h"
#include "platform/Result.h"

namespace fiverow {

// The cells of the board text, or what is wrong with it.
Result<TBoardCells> ParseBoardText(std::string_view text);

} // namespace fiverow
