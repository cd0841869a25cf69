// The explain command, fiverow --explain [DIR] [--svg FILE] [--json]: reads
// the exchange files of DIR as the run does, decides as the run does, writes
// nothing into them, and prints the reasoning (text or JSON), optionally
// drawing it as an SVG picture.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/Options.h"

namespace fiverow {

// args are the arguments after --explain. Returns the exit status.
int ExplainCommand(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace fiverow
