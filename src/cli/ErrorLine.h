// The one way fiverow tells a problem: a line on the error stream that begins
// with the program's name.
#pragma once

#include <ostream>

namespace fiverow {

// Writes "fiverow: " to err and returns it, for the rest of the line.
std::ostream& ErrorLine(std::ostream& err);

} // namespace fiverow
