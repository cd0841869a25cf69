#include "explain/ReviewCommand.h"

#include "explain/ExplainSvg.h"
#include "explain/Review.h"
#include "explain/ReviewJson.h"
#include "explain/ReviewReport.h"
#include "explain/ReviewSvg.h"
#include "platform/Parallel.h"
#include "platform/TextFile.h"
#include "protocol/ExitStatus.h"
#include "protocol/RecordInput.h"

namespace fiverow {

namespace {
constexpr const char* ReviewUsage =
    "usage: fiverow --review FILE [--side x|o] [--json] [--svg DIR] [--rows bottom|top] "
    "[--size N] [--jobs N]\n";

// The pictures of a game: its chart, and the explanation of each side's
// worst move.
Result<void> WritePictures(const std::filesystem::path& dir, const GameReview& game) {
    const std::string stem = "game-" + std::to_string(game.Index);
    const Result<void> chart =
        platform::ReplaceFileAtomically(dir / (stem + ".svg"), ReviewChartSvg(game));
    if (!chart) return Result<void>::Failure(stem + ".svg: " + chart.Error());
    for (const auto& [side, summary] : {std::pair{'x', &game.X}, std::pair{'o', &game.O}}) {
        if (summary->Worst.empty()) continue;
        const std::string name = stem + "-" + side + "-worst.svg";
        const Explanation e = ExplainBefore(game.Game, summary->Worst.front().Move);
        const Result<void> written = platform::ReplaceFileAtomically(dir / name, ReportSvg(e));
        if (!written) return Result<void>::Failure(name + ": " + written.Error());
    }
    return Result<void>::Success();
}
} // namespace

int ReviewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file, svg;
    bool json = false;
    MoveStringOptions records;
    ReviewOptions options;
    options.Jobs = platform::MachineCores();
    for (size_t i = 0; i < args.size(); ++i) {
        OptionTaken taken = TakeRecordOption(args, i, records, err);
        if (taken == OptionTaken::No) taken = TakeJobsOption(args, i, options.Jobs, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--side" && i + 1 < args.size() && !options.Side &&
                   (args[i + 1] == "x" || args[i + 1] == "o")) {
            options.Side = SideOfSymbol(args[++i][0]);
        } else if (args[i] == "--svg" && i + 1 < args.size() && svg.empty()) {
            svg = args[++i];
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = args[i];
        } else {
            err << "fiverow: --review: unknown, incomplete or repeated argument " << args[i] << "\n"
                << ReviewUsage;
            return ExitBadInput;
        }
    }
    if (file.empty()) {
        err << "fiverow: --review needs a record file\n" << ReviewUsage;
        return ExitBadInput;
    }
    const Result<RecordsRead> read = ReadRecordFile(file, records);
    if (!read) {
        err << "fiverow: " << read.Error() << "\n";
        return ExitBadInput;
    }
    const bool refused = TellReading(file, *read, err);
    const FileReview review = ReviewFile(*read, options);
    out << (json ? ReviewJson(review) : ReviewText(review));
    if (!svg.empty()) {
        Result<void> written = platform::MakeDirectories(svg);
        for (size_t g = 0; written && g < review.Games.size(); ++g)
            written = WritePictures(svg, review.Games[g]);
        if (!written) {
            err << "fiverow: " << svg << ": the pictures cannot be written (" << written.Error()
                << ")\n";
            return ExitWriteFailed;
        }
    }
    return refused ? ExitGameRefused : ExitPlayed;
}

} // namespace fiverow
