#include "explain/ExplainCommand.h"

#include <optional>

#include "explain/ExplainJson.h"
#include "explain/ExplainReport.h"
#include "explain/ExplainSvg.h"
#include "explain/Explanation.h"
#include "platform/TextFile.h"
#include "protocol/ArgumentNumber.h"
#include "protocol/ExitStatus.h"
#include "protocol/RecordInput.h"
#include "protocol/Run.h"
#include "record/GameRecord.h"

namespace fiverow {

namespace {
constexpr const char* ExplainUsage =
    "usage: fiverow --explain [DIR] [--svg FILE] [--json]\n"
    "       fiverow --explain RECORD [--game G] [--move K] [--rows bottom|top] [--size N] "
    "[--svg FILE] [--json]\n";

// The position of a record file after move K (all moves when K is not
// given) of game G, and the side to move there; the reading's warnings go to err.
Result<Game> GameOfRecord(const std::string& file, const MoveStringOptions& options, int gameNumber,
                          std::optional<int> move, std::ostream& err) {
    using Read = Result<Game>;
    const Result<RecordsRead> read = ReadRecordFile(file, options);
    if (!read) return Read::Failure(read.Error());
    TellWarnings(file, *read, err);
    if (static_cast<size_t>(gameNumber) > read->Games.size())
        return Read::Failure(file + ": there is no game " + std::to_string(gameNumber) +
                             "; the file holds " + std::to_string(read->Games.size()));
    const GameRead& chosen = read->Games[gameNumber - 1];
    const std::string name = file + ": game " + std::to_string(chosen.Index);
    if (!chosen.Game) return Read::Failure(name + ": " + chosen.Game.Error());
    const size_t played = chosen.Game->Moves.size();
    if (move && static_cast<size_t>(*move) > played)
        return Read::Failure(name + " has " + std::to_string(played) + " moves; --move " +
                             std::to_string(*move) + " is beyond them");
    const size_t count = move ? static_cast<size_t>(*move) : played;
    Game game;
    game.Cells = BoardAfter(*chosen.Game, count);
    game.Own = SideAfter(*chosen.Game, count);
    return Read::Success(std::move(game));
}
} // namespace

int ExplainCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string dir; // the working directory
    std::string svg;
    bool json = false;
    bool haveDir = false;
    MoveStringOptions records;
    bool recordOption = false;
    int gameNumber = 1;
    std::optional<int> move;
    for (size_t i = 0; i < args.size(); ++i) {
        const OptionTaken taken = TakeRecordOption(args, i, records, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) {
            recordOption = true;
            continue;
        }
        if ((args[i] == "--move" || args[i] == "--game") && i + 1 < args.size()) {
            const bool isMove = args[i] == "--move";
            const std::optional<int> n = ArgumentNumber(args[i + 1], isMove ? 0 : 1, 100000000);
            if (!n) {
                err << "fiverow: " << args[i] << " needs a number "
                    << (isMove ? "of moves, from 0" : "of a game, from 1") << ", not "
                    << args[i + 1] << "\n";
                return ExitBadInput;
            }
            if (isMove)
                move = *n;
            else
                gameNumber = *n;
            ++i;
            recordOption = true;
            continue;
        }
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--svg") {
            if (i + 1 >= args.size()) {
                err << "fiverow: --svg needs the name of the picture file\n";
                return ExitBadInput;
            }
            svg = args[++i];
        } else if (!haveDir && (args[i].empty() || args[i][0] != '-')) {
            dir = args[i];
            haveDir = true;
        } else {
            err << "fiverow: --explain: unknown or repeated argument " << args[i] << "\n"
                << ExplainUsage;
            return ExitBadInput;
        }
    }
    const bool record = haveDir && platform::IsRegularFile(dir);
    if (recordOption && !record) {
        err << "fiverow: --game, --move, --rows and --size need a record file after --explain\n"
            << ExplainUsage;
        return ExitBadInput;
    }
    if (haveDir && !record && !platform::IsDirectory(dir)) {
        err << "fiverow: " << dir << ": no such directory or record file\n";
        return ExitBadInput;
    }
    const Result<Game> game =
        record ? GameOfRecord(dir, records, gameNumber, move, err) : ReadGame(dir);
    if (!game) {
        err << "fiverow: " << game.Error() << "\n";
        return ExitBadInput;
    }
    TellBoardWarnings(*game, err);
    const Explanation e = Explain(game->Cells, game->Own);
    out << (json ? ReportJson(e) : ReportText(e));
    if (!svg.empty()) {
        const Result<void> written = platform::ReplaceFileAtomically(svg, ReportSvg(e));
        if (!written) {
            err << "fiverow: " << svg << ": the picture cannot be written (" << written.Error()
                << ")\n";
            return ExitWriteFailed;
        }
    }
    return ExitPlayed;
}

} // namespace fiverow
