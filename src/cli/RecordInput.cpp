#include "cli/RecordInput.h"

#include <filesystem>

#include "cli/ErrorLine.h"

namespace fiverow {

void TellWarnings(const std::string& fileName, const RecordsRead& read, std::ostream& err) {
    for (const std::string& warning : read.Warnings)
        ErrorLine(err) << fileName << ": warning: " << warning << "\n";
}

bool TellReading(const std::string& fileName, const RecordsRead& read, std::ostream& err) {
    TellWarnings(fileName, read, err);
    bool any = false;
    for (const GameRead& game : read.Games)
        if (!game.Game) {
            // A game of a folder is named by its file.
            if (game.Source.empty())
                ErrorLine(err) << fileName << ": game " << game.Index << ": " << game.Game.Error()
                               << "\n";
            else
                ErrorLine(err) << (std::filesystem::path(fileName) / game.Source).string() << ": "
                               << game.Game.Error() << "\n";
            any = true;
        }
    return any;
}

} // namespace fiverow
