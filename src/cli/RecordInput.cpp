#include "cli/RecordInput.h"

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
            ErrorLine(err) << fileName << ": game " << game.Index << ": " << game.Game.Error()
                           << "\n";
            any = true;
        }
    return any;
}

} // namespace fiverow
