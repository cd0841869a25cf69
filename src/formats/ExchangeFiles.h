// The exchange files of a game directory: "Tah.dat", whose first character is
// the own symbol and which the answer replaces, and the board file
// "plocha.dat" of 20 rows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Side.h"
#include "formats/Position.h"
#include "platform/Result.h"

namespace fiverow {

// The own side from the exchange file's text (named fileName in errors).
Result<Side> ReadOwnSymbol(std::string_view text, const std::string& fileName);

// The position the exchange files of a directory hold.
struct ExchangeGame : Position {
    std::filesystem::path Exchange;    // the exchange file that the answer replaces
    std::vector<std::string> Warnings; // what the board file holds that may not be meant
};

// Reads the exchange files of dir.
Result<ExchangeGame> ReadExchangeFiles(const std::filesystem::path& dir);

} // namespace fiverow
