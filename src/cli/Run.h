// The program run: read the own symbol from the exchange file "Tah.dat" and
// the position from the board file "plocha.dat", decide, and replace the
// exchange file's content with the answer.
#pragma once

#include <filesystem>
#include <ostream>

#include "formats/ExchangeFiles.h"

namespace fiverow {

// One line on err for each warning of the game's board file.
void TellBoardWarnings(const ExchangeGame& game, std::ostream& err);

// The run in dir; problems go to err as one line each. Returns the exit status.
int RunInDirectory(const std::filesystem::path& dir, std::ostream& err);

} // namespace fiverow
