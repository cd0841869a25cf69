// The exit statuses of fiverow.
#pragma once

namespace fiverow {

// fiverow: the run over the exchange files, and its other commands.
constexpr int ExitPlayed = 0;      // the answer was written (--positions: every position passed)
constexpr int ExitWriteFailed = 1; // the answer could not be written; the old file is kept
constexpr int ExitMismatch = 1;    // --positions: some position did not give its expected answer
constexpr int ExitBadInput = 2;    // a file is missing or malformed, or bad usage; nothing written
// --convert, --review: some game of the record file was refused; the others were done.
constexpr int ExitGameRefused = 3;

} // namespace fiverow
