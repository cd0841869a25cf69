// fiverow --bench [FILE]: every position of FILE (or of the 200 built in)
// decided, with their number, the signature of the answers, the nodes, the
// time taken and the nodes a second.
#pragma once

#include <ostream>

#include "cli/Options.h"

namespace fiverow {

// args follow --bench. Returns the exit status.
int BenchCommand(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace fiverow
