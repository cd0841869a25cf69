// The levels of play a front end may offer: "classic", the engine as it is;
// "beginner", the greedy best point alone, without look-ahead; "sharp", the
// engine with the threat solver's wins by fours (SharpLevel.h).
#pragma once

#include <optional>
#include <string_view>

#include "engine/Decision.h"

namespace fiverow {

enum class Level { Classic, Beginner, Sharp };

// The level of its name, or nothing.
std::optional<Level> LevelNamed(std::string_view name);

// The answer of the level for own on cells.
MoveRecord DecideAtLevel(const TBoardCells& cells, Side own, Level level,
                         const DecisionSettings& settings = {});

} // namespace fiverow
