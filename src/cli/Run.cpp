#include "cli/Run.h"

#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "engine/Decision.h"
#include "platform/TextFile.h"

namespace fiverow {

void TellBoardWarnings(const ExchangeGame& game, std::ostream& err) {
    for (const std::string& warning : game.Warnings)
        ErrorLine(err) << "warning: " << warning << "\n";
}

int RunInDirectory(const std::filesystem::path& dir, std::ostream& err) {
    const Result<ExchangeGame> game = ReadExchangeFiles(dir);
    if (!game) {
        ErrorLine(err) << game.Error() << "\n";
        return ExitBadInput;
    }
    TellBoardWarnings(*game, err);
    const MoveRecord answer = Decide(game->Cells, game->Own).Answer;
    const Result<void> written =
        platform::ReplaceFileAtomically(game->Exchange, FormatAnswer(answer));
    if (!written) {
        ErrorLine(err) << game->Exchange.filename().string() << ": " << written.Error() << "\n";
        return ExitWriteFailed;
    }
    return ExitPlayed;
}

} // namespace fiverow
