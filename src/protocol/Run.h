// The program run: read the own symbol from the exchange file "Tah.dat" and
// the position from the board file "plocha.dat", decide, and replace the
// exchange file's content with the answer.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/UGameArray.h"
#include "protocol/ExitStatus.h"

namespace fiverow {

struct SymbolRead {
    bool Ok = false;
    char Own = '\0';
    std::string Error; // why no symbol was read
};

// The own symbol from the lines of the exchange file (named fileName in errors).
SymbolRead ReadOwnSymbol(std::string_view text, const std::string& fileName);

// A game as the exchange files of a directory hold it.
struct Game {
    char Own = 'x';
    TBoardCells Cells;
    std::filesystem::path Exchange; // the exchange file that the answer replaces
};

// Reads the exchange files of dir; a problem goes to err as one line, and
// then nothing is returned. A warning (capitals in the board file) also goes
// to err, and the game is read all the same.
std::optional<Game> ReadGame(const std::filesystem::path& dir, std::ostream& err);

// The run in dir; problems go to err as one line each. Returns the exit status.
int RunInDirectory(const std::filesystem::path& dir, std::ostream& err);

} // namespace fiverow
