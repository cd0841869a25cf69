// Game records in SGF (FF[4], GM[4]) as command-line match tools write them:
// many games one after another, SZ, PB, PW, RE, moves ;B[hh] and ;W[hi]
// (column letter, then row letter, 'a' = 0, rows from the top), C[...] notes,
// AB and AW setup stones, "\]" and "\\" escaped inside values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/GameRecord.h"
#include "formats/RecordsRead.h"

namespace fiverow {

// Every game of the text. A game with variations gives its main line and a
// warning; a game that cannot be read is refused with what is wrong, and the
// games after it are read all the same (unbalanced brackets swallow the rest).
RecordsRead ReadSgf(std::string_view text);

// One game tree that ReadSgf reads back to the same game; number, when not 0,
// is written as the game's GN.
std::string WriteSgf(const GameRecord& game, size_t number = 0);

} // namespace fiverow
