// fiverow --convert FILE --to sgf|moves [--rows bottom|top] [--size N]: the
// games of a record file printed in the other form.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/Options.h"

namespace fiverow {

// args follow --convert. Returns the exit status: ExitPlayed, ExitGameRefused
// when a game could not be read or written (the others are printed), or
// ExitBadInput for bad usage or a file without games.
int ConvertCommand(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace fiverow
