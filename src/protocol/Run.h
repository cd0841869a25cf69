// The program run: read the own symbol from the exchange file "Tah.dat" and
// the position from the board file "plocha.dat", decide, and replace the
// exchange file's content with the answer.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "platform/Result.h"
#include "protocol/ExitStatus.h"

namespace fiverow {

// The own side from the exchange file's text (named fileName in errors).
Result<Side> ReadOwnSymbol(std::string_view text, const std::string& fileName);

// A game as the exchange files of a directory hold it.
struct Game {
    Side Own = Side::X;
    TBoardCells Cells;
    std::filesystem::path Exchange;    // the exchange file that the answer replaces
    std::vector<std::string> Warnings; // what the board file holds that may not be meant
};

// Reads the exchange files of dir.
Result<Game> ReadGame(const std::filesystem::path& dir);

// One line on err for each warning of the game's board file.
void TellBoardWarnings(const Game& game, std::ostream& err);

// The run in dir; problems go to err as one line each. Returns the exit status.
int RunInDirectory(const std::filesystem::path& dir, std::ostream& err);

} // namespace fiverow
