// fiverow --bench [FILE] [--level strong [--depth N | --nodes N | --think MS]]:
// every position of FILE (or of the 200 built in) decided, with their
// number, the signature of the answers, the nodes, the time taken and the
// nodes a second; for the strong level also the depths reached, and a
// signature only at a fixed depth (StrongBenchDepth unless told) or nodes.
#pragma once

#include <ostream>

#include "cli/Options.h"

namespace fiverow {

constexpr int32_t StrongBenchDepth = 4;

// args follow --bench. Returns the exit status.
int BenchCommand(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace fiverow
