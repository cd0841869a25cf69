#include "cli/ReviewCommand.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "analysis/ExplanationSvg.h"
#include "analysis/JsonText.h"
#include "analysis/Review.h"
#include "analysis/ReviewJson.h"
#include "analysis/ReviewSvg.h"
#include "analysis/ReviewText.h"
#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/RecordInput.h"
#include "cli/Usage.h"
#include "formats/RecordFile.h"
#include "platform/Console.h"
#include "platform/Parallel.h"
#include "platform/TextFile.h"

namespace fiverow {

namespace {
constexpr int MaxJudgeNodes = 100000000;

// The pictures of a game: its chart, and each side's worst move: the
// engine's decision there, with the move played and its number, and the
// winning line it allowed or missed, or the move advised instead.
Result<void> WritePictures(const std::filesystem::path& dir, const GameReview& game) {
    const std::string stem = "game-" + std::to_string(game.Index);
    const Result<void> chart =
        platform::ReplaceFileAtomically(dir / (stem + ".svg"), ReviewChartSvg(game));
    if (!chart) return Result<void>::Failure(stem + ".svg: " + chart.Error());
    for (const auto& [side, summary] : {std::pair{'x', &game.X}, std::pair{'o', &game.O}}) {
        if (summary->Worst.empty()) continue;
        const std::string name = stem + "-" + side + "-worst.svg";
        const size_t number = summary->Worst.front().Move;
        const Explanation e = ExplainBefore(game.Game, number);
        const Result<void> written = platform::ReplaceFileAtomically(
            dir / name, ExplanationSvg(e, WorstMoveMarks(game, number)));
        if (!written) return Result<void>::Failure(name + ": " + written.Error());
    }
    return Result<void>::Success();
}
} // namespace

int ReviewCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string file, svg;
    bool json = false;
    MoveStringOptions records;
    ReviewOptions options;
    options.Jobs = platform::MachineCores();
    Notation notation = Notation::Players;
    bool gameGiven = false, nodesGiven = false;
    std::optional<Rule> rule;
    for (size_t i = 0; i < args.size(); ++i) {
        OptionTaken taken = TakeRecordOption(args, i, records, err);
        if (taken == OptionTaken::No && !gameGiven) {
            int game = 1;
            taken = TakeNumber(args, i, "--game", 1, 100000000, "the number of a game, from 1",
                               game, err);
            if (taken == OptionTaken::Yes) {
                options.Game = static_cast<size_t>(game);
                gameGiven = true;
            }
        }
        if (taken == OptionTaken::No) {
            std::string value;
            taken = TakeValue(args, i, "--notation", value, err);
            if (taken == OptionTaken::Yes && value != "players" && value != "protocol") {
                ErrorLine(err) << "--notation is players or protocol, not " << value << "\n";
                taken = OptionTaken::Bad;
            }
            if (taken == OptionTaken::Yes)
                notation = value == "protocol" ? Notation::Protocol : Notation::Players;
        }
        if (taken == OptionTaken::No) taken = TakeJobs(args, i, options.Jobs, err);
        if (taken == OptionTaken::No && !nodesGiven) {
            int nodes = 0;
            taken = TakeNumber(args, i, "--nodes", 0, MaxJudgeNodes,
                               "a number of nodes from 0 (no judgement) to 100000000", nodes, err);
            if (taken == OptionTaken::Yes) {
                options.Nodes = static_cast<uint64_t>(nodes);
                nodesGiven = true;
            }
        }
        if (taken == OptionTaken::No && !options.Side) taken = TakeSide(args, i, options.Side, err);
        if (taken == OptionTaken::No) taken = TakeRule(args, i, rule, err);
        if (taken == OptionTaken::No && svg.empty()) taken = TakeValue(args, i, "--svg", svg, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
        if (args[i] == "--json") {
            json = true;
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = args[i];
        } else {
            ErrorLine(err) << "--review: unknown or repeated argument " << args[i] << "\n"
                           << UsageOf("--review");
            return ExitBadInput;
        }
    }
    if (file.empty()) {
        ErrorLine(err) << "--review needs a record file\n" << UsageOf("--review");
        return ExitBadInput;
    }
    const Result<RecordsRead> read = ReadRecordFile(file, records);
    if (!read) {
        ErrorLine(err) << read.Error() << "\n";
        return ExitBadInput;
    }
    const RecordsRead& games = *read;
    options.Unnamed = rule.value_or(Rule::Freestyle);
    const bool refused = TellReading(file, games, err);
    if (options.Game && *options.Game > games.Games.size()) {
        ErrorLine(err) << file << ": there is no game " << *options.Game << "; the file holds "
                       << games.Games.size() << "\n";
        return ExitBadInput;
    }
    // Progress for a person watching: standard output stays the review's.
    int shown = -1;
    if (platform::StandardErrorIsTerminal())
        options.Progress = [&](size_t done, size_t all) {
            const int percent = static_cast<int>(100 * done / std::max<size_t>(all, 1));
            if (percent == shown) return;
            shown = percent;
            err << "\rreviewing: " << percent << " %" << std::flush;
        };
    const FileReview review = ReviewFile(games, options);
    if (shown >= 0) err << "\r" << std::string(16, ' ') << "\r" << std::flush;
    if (json)
        for (const auto& line : ReviewJson(review)) out << JsonText(line) << "\n";
    else
        out << ReviewText(review, notation);
    if (!svg.empty()) {
        Result<void> written = platform::MakeDirectories(svg);
        for (size_t g = 0; written && g < review.Games.size(); ++g)
            written = WritePictures(svg, review.Games[g]);
        if (!written) {
            ErrorLine(err) << svg << ": the pictures cannot be written (" << written.Error()
                           << ")\n";
            return ExitWriteFailed;
        }
    }
    return refused ? ExitGameRefused : ExitPlayed;
}

} // namespace fiverow
