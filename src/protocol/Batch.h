// The batch mode, fiverow --positions FILE: every position of a position file
// decided, one answer a line, checked against the expected answers it holds.
#pragma once

#include <ostream>
#include <string>

namespace fiverow {

// Returns the exit status: ExitPlayed, ExitMismatch, or ExitBadInput for a
// file that cannot be read or parsed (one line on err).
int DecidePositions(const std::string& fileName, std::ostream& out, std::ostream& err);

} // namespace fiverow
