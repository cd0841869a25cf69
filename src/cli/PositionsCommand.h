// The batch mode, fiverow --positions FILE: every position of a position file
// decided, one answer a line, checked against the expected answers it holds.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "analysis/Level.h"
#include "cli/Options.h"

namespace fiverow {

// The positions are decided on up to jobs threads; the answers come in file
// order whatever the number. Returns the exit status: ExitPlayed,
// ExitMismatch, or ExitBadInput for a file that cannot be read or parsed (one
// line on err).
int DecidePositions(const std::string& fileName, unsigned jobs, Level level, std::ostream& out,
                    std::ostream& err);

// The command: args follow --positions, FILE [--jobs N] (by default the
// machine's cores) [--level classic|beginner|sharp] (by default classic).
int PositionsCommand(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace fiverow
