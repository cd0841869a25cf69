// fiverow --review FILE [--side x|o] [--json] [--svg DIR] [--rows bottom|top]
// [--size N] [--jobs N] [--nodes N]: every game of a record file reviewed
// move by move, with its progress on standard error when that is a terminal.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/Options.h"

namespace fiverow {

// args follow --review. Returns the exit status: ExitPlayed, ExitGameRefused
// when a game was refused (the others are reviewed), ExitWriteFailed when a
// picture cannot be written, ExitBadInput for bad usage or a file without games.
int ReviewCommand(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace fiverow
