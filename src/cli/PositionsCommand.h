// The batch mode, fiverow --positions FILE: every position of a position file
// decided, one answer a line, checked against the expected answers it holds.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "play/Level.h"
#include "play/PlayLimits.h"

namespace fiverow {

// The positions are decided on up to jobs threads; the answers come in file
// order whatever the number. Returns the exit status: ExitPlayed,
// ExitMismatch, or ExitBadInput for a file that cannot be read or parsed (one
// line on err).
// limits: the strong level's think time, depth or nodes.
int DecidePositions(const std::string& fileName, unsigned jobs, Level level, std::ostream& out,
                    std::ostream& err, const PlayLimits& limits = {});

// The command: args follow --positions, FILE [--jobs N] (by default the
// machine's cores) [--level classic|beginner|sharp|strong] (by default
// classic) and, for strong, [--think MS | --depth N | --nodes N].
int PositionsCommand(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace fiverow
