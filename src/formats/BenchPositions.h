// The bench's positions, compiled into the program: a position file of 200
// positions of every kind of game.
#pragma once

#include <string_view>

namespace fiverow {

// The text of the built-in position file.
std::string_view BuiltInBenchText();

} // namespace fiverow
