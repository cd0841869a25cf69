// What a reader of records gives back: every game of the text in order, each
// read or refused with what is wrong, and the warnings of the reading.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "formats/GameRecord.h"
#include "platform/Result.h"

namespace fiverow {

struct GameRead {
    size_t Index = 0;        // the game's place in the text, from 1
    Result<GameRecord> Game; // the game, or what is wrong with it
    std::string Source{};    // read from a folder of records: the game's file
};

struct RecordsRead {
    std::vector<GameRead> Games;
    std::vector<std::string> Warnings; // each begins "game N: "
};

} // namespace fiverow
