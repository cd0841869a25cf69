#include "cli/ExplainCommand.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "analysis/Explanation.h"
#include "analysis/ExplanationJson.h"
#include "analysis/ExplanationSvg.h"
#include "analysis/ExplanationText.h"
#include "analysis/JsonText.h"
#include "analysis/Review.h"
#include "analysis/ThreatWords.h"
#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/RecordInput.h"
#include "cli/Run.h"
#include "cli/Usage.h"
#include "formats/GameRecord.h"
#include "formats/RecordFile.h"
#include "platform/TextFile.h"

namespace fiverow {

namespace {
// The position of a record file after move K (all moves when K is not
// given) of game G, and the side to move there; the reading's warnings go to err.
Result<Position> PositionOfRecord(const std::string& file, const MoveStringOptions& options,
                                  const RecordPlace& place, std::ostream& err) {
    using Read = Result<Position>;
    const Result<RecordsRead> read = ReadRecordFile(file, options);
    if (!read) return Read::Failure(read.Error());
    RecordsRead games = *read;
    RefuseOtherRules(games);
    TellWarnings(file, games, err);
    if (static_cast<size_t>(place.Game) > games.Games.size())
        return Read::Failure(file + ": there is no game " + std::to_string(place.Game) +
                             "; the file holds " + std::to_string(games.Games.size()));
    const GameRead& chosen = games.Games[place.Game - 1];
    const std::string name = file + ": game " + std::to_string(chosen.Index);
    if (!chosen.Game) return Read::Failure(name + ": " + chosen.Game.Error());
    const size_t played = chosen.Game->Moves.size();
    if (place.Move && static_cast<size_t>(*place.Move) > played)
        return Read::Failure(name + " has " + std::to_string(played) + " moves; --move " +
                             std::to_string(*place.Move) + " is beyond them");
    const size_t count = place.Move ? static_cast<size_t>(*place.Move) : played;
    return Read::Success({SideAfter(*chosen.Game, count), BoardAfter(*chosen.Game, count)});
}

// The position of the exchange files of dir, their warnings told on err.
Result<Position> PositionOfDirectory(const std::string& dir, std::ostream& err) {
    const Result<ExchangeGame> game = ReadExchangeFiles(dir);
    if (!game) return Result<Position>::Failure(game.Error());
    TellBoardWarnings(*game, err);
    return Result<Position>::Success(*game);
}
} // namespace

int ExplainCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string dir; // the working directory
    std::string svg;
    bool json = false;
    bool haveDir = false;
    MoveStringOptions records;
    RecordPlace place;
    bool recordOption = false;
    for (size_t i = 0; i < args.size(); ++i) {
        OptionTaken taken = TakeRecordOption(args, i, records, err);
        if (taken == OptionTaken::No) taken = TakeRecordPlace(args, i, place, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) {
            recordOption = true;
            continue;
        }
        taken = TakeValue(args, i, "--svg", svg, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
        if (args[i] == "--json") {
            json = true;
        } else if (!haveDir && (args[i].empty() || args[i][0] != '-')) {
            dir = args[i];
            haveDir = true;
        } else {
            ErrorLine(err) << "--explain: unknown or repeated argument " << args[i] << "\n"
                           << UsageOf("--explain");
            return ExitBadInput;
        }
    }
    const bool record = haveDir && platform::IsRegularFile(dir);
    if (recordOption && !record) {
        ErrorLine(err) << "--game, --move, --rows and --size need a record file after --explain\n"
                       << UsageOf("--explain");
        return ExitBadInput;
    }
    if (haveDir && !record && !platform::IsDirectory(dir)) {
        ErrorLine(err) << dir << ": no such directory or record file\n";
        return ExitBadInput;
    }
    const Result<Position> position =
        record ? PositionOfRecord(dir, records, place, err) : PositionOfDirectory(dir, err);
    if (!position) {
        ErrorLine(err) << position.Error() << "\n";
        return ExitBadInput;
    }
    const Explanation e = Explain(position->Cells, position->Own);
    if (json) {
        out << JsonText(ExplanationJson(e), 2) << "\n";
    } else {
        out << ExplanationText(e);
        const std::string threats = ThreatReport(position->Cells, position->Own);
        if (!threats.empty())
            out << "\nThreats (points as players write them: columns from a, rows from 1 at the "
                   "bottom):\n"
                << threats;
    }
    if (!svg.empty()) {
        const Result<void> written = platform::ReplaceFileAtomically(svg, ExplanationSvg(e));
        if (!written) {
            ErrorLine(err) << svg << ": the picture cannot be written (" << written.Error()
                           << ")\n";
            return ExitWriteFailed;
        }
    }
    return ExitPlayed;
}

} // namespace fiverow
