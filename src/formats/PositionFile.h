// Position files: blocks of 21 lines, a line "s" or "s c,r" (the symbol to
// play and, optionally, the expected answer, which further fields separated
// by a space may follow) and then the 20 board rows. A board of another size
// N from 5 to 22 says so after the symbol, "s n=N" or "s n=N c,r", and its
// block has N board rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Position.h"
#include "platform/Result.h"

namespace fiverow {

// A block of the file: its position, and what the block says besides.
struct PositionBlock : Position {
    std::optional<std::string> Expected; // the answer in exchange-file form
    std::string Extra;                   // whatever follows the answer on the line
    size_t Line = 0;                     // the line of the block's first line
};

// Every position of the text, or its first problem, naming the line.
Result<std::vector<PositionBlock>> ParsePositions(std::string_view text,
                                                  const std::string& fileName);

} // namespace fiverow
