#include "cli/ExplainCommand.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "analysis/Explanation.h"
#include "analysis/ExplanationJson.h"
#include "analysis/ExplanationSvg.h"
#include "analysis/ExplanationText.h"
#include "analysis/JsonText.h"
#include "analysis/Review.h"
#include "analysis/RuleExplanation.h"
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
// A position to explain, and the rule it is played under.
struct RulePosition {
    Position Place;
    Rule Played = Rule::Freestyle;
};

// The position of a record file after move K (all moves when K is not
// given) of game G, the side to move there, and the game's rule (rule when
// the record names none); the reading's warnings go to err.
Result<RulePosition> PositionOfRecord(const std::string& file, const MoveStringOptions& options,
                                      const RecordPlace& place, Rule rule, std::ostream& err) {
    using Read = Result<RulePosition>;
    const Result<RecordsRead> read = ReadRecordFile(file, options);
    if (!read) return Read::Failure(read.Error());
    const RecordsRead& games = *read;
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
    return Read::Success({{SideAfter(*chosen.Game, count), BoardAfter(*chosen.Game, count)},
                          chosen.Game->NamedRule.value_or(rule)});
}

// The position of the exchange files of dir, their warnings told on err.
Result<RulePosition> PositionOfDirectory(const std::string& dir, Rule rule, std::ostream& err) {
    const Result<ExchangeGame> game = ReadExchangeFiles(dir);
    if (!game) return Result<RulePosition>::Failure(game.Error());
    TellBoardWarnings(*game, err);
    return Result<RulePosition>::Success({*game, rule});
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
    std::optional<Rule> rule;
    for (size_t i = 0; i < args.size(); ++i) {
        OptionTaken taken = TakeRecordOption(args, i, records, err);
        if (taken == OptionTaken::No) taken = TakeRecordPlace(args, i, place, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) {
            recordOption = true;
            continue;
        }
        taken = TakeRule(args, i, rule, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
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
    const Rule given = rule.value_or(Rule::Freestyle);
    const Result<RulePosition> read = record ? PositionOfRecord(dir, records, place, given, err)
                                             : PositionOfDirectory(dir, given, err);
    if (!read) {
        ErrorLine(err) << read.Error() << "\n";
        return ExitBadInput;
    }
    const Position* position = &read->Place;
    if (read->Played != Rule::Freestyle) {
        // The engine's decision and its picture are freestyle's: the rule's own facts instead.
        if (!svg.empty()) {
            ErrorLine(err) << "--svg draws the engine's freestyle decision; under "
                           << RuleName(read->Played) << " there is no picture\n";
            return ExitBadInput;
        }
        const RuleExplanation e = ExplainUnderRule(position->Cells, position->Own, read->Played);
        if (json)
            out << JsonText(RuleExplanationJson(e), 2) << "\n";
        else
            out << RuleExplanationText(e);
        return ExitPlayed;
    }
    const Explanation e = Explain(position->Cells, position->Own);
    if (json) {
        out << JsonText(ExplanationJson(e), 2) << "\n";
    } else {
        out << ExplanationText(e, true, record);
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
