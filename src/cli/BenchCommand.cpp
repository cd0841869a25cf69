#include "cli/BenchCommand.h"

#include <cstdio>

#include "analysis/Bench.h"
#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/Usage.h"
#include "formats/BenchPositions.h"
#include "platform/TextFile.h"

namespace fiverow {

namespace {
// The lines "time: ..." and "speed: ...", a position's time with decimals digits.
void PrintTimeAndSpeed(double milliseconds, size_t positions, uint64_t nodes, int decimals,
                       std::ostream& out) {
    char time[96];
    std::snprintf(time, sizeof time, "%.3f ms (%.*f ms a position)", milliseconds, decimals,
                  positions ? milliseconds / static_cast<double>(positions) : 0.0);
    const double seconds = milliseconds / 1000.0;
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.0f nodes a second",
                  seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
    out << "time: " << time << "\n"
        << "speed: " << rate << "\n";
}

// The strong level's bench, printed.
void PrintStrongBench(const StrongBenchResult& r, const PlayLimits& limits, std::ostream& out) {
    char depth[96];
    std::snprintf(depth, sizeof depth, "%d to %d, %.2f on average", r.LeastDepth, r.MostDepth,
                  r.MeanDepth);
    out << "positions: " << r.Positions << "\n"
        << "level: strong, "
        << (limits.Depth > 0   ? "depth " + std::to_string(limits.Depth)
            : limits.Nodes > 0 ? std::to_string(limits.Nodes) + " nodes a position"
                               : std::to_string(limits.ThinkMs) + " ms a position")
        << (limits.Depth > 0 || limits.Nodes > 0 || limits.Threads == 1
                ? ""
                : ", " + std::to_string(limits.Threads) + " threads")
        << "\n";
    if (limits.Depth > 0 || limits.Nodes > 0)
        out << "signature: " << SignatureText(r.Signature) << "\n";
    out << "nodes: " << r.Nodes << "\n"
        << "depth: " << depth << "\n";
    PrintTimeAndSpeed(r.Milliseconds, r.Positions, r.Nodes, 3, out);
}
} // namespace

int BenchCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string fileName;
    Level level = Level::Classic;
    PlayLimits limits;
    bool limited = false;
    bool threaded = false; // --threads given
    for (size_t i = 0; i < args.size(); ++i) {
        OptionTaken taken = TakeLevel(args, i, level, err);
        if (taken == OptionTaken::No) {
            taken = TakeSearchLimit(args, i, limits, err);
            limited = limited || taken == OptionTaken::Yes;
        }
        if (taken == OptionTaken::No) {
            taken = TakeThreads(args, i, limits, err);
            threaded = threaded || taken == OptionTaken::Yes;
        }
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
        if (!fileName.empty() || args[i].rfind("--", 0) == 0) {
            ErrorLine(err) << "--bench takes at most one position file\n" << UsageOf("--bench");
            return ExitBadInput;
        }
        fileName = args[i];
    }
    if (level != Level::Classic && level != Level::Strong) {
        ErrorLine(err) << "--bench benches the level classic or strong, not " << LevelName(level)
                       << "\n";
        return ExitBadInput;
    }
    if ((limited || threaded) && level != Level::Strong) {
        ErrorLine(err) << "--depth, --nodes, --think and --threads are options of --level strong\n"
                       << UsageOf("--bench");
        return ExitBadInput;
    }
    if (level == Level::Strong && !limited) limits.Depth = StrongBenchDepth;
    std::string text;
    if (fileName.empty()) {
        text = BuiltInBenchText();
    } else {
        Result<std::string> file = platform::ReadWholeFile(fileName);
        if (!file) {
            ErrorLine(err) << fileName << ": " << file.Error() << "\n";
            return ExitBadInput;
        }
        text = std::move(file).Value();
    }
    const Result<std::vector<PositionBlock>> read =
        ParsePositions(text, fileName.empty() ? "built-in" : fileName);
    if (!read) {
        ErrorLine(err) << read.Error() << "\n";
        return ExitBadInput;
    }
    if (level == Level::Strong) {
        PrintStrongBench(StrongBench(*read, limits), limits, out);
        return ExitPlayed;
    }
    const BenchResult r = Bench(*read);
    out << "positions: " << r.Positions << "\n"
        << "signature: " << SignatureText(r.Signature) << "\n"
        << "nodes: " << r.Counts.Nodes() << " (" << r.Counts.Valued << " points valued, "
        << r.Counts.Plies << " plies played)\n";
    PrintTimeAndSpeed(r.Milliseconds, r.Positions, r.Counts.Nodes(), 4, out);
    return ExitPlayed;
}

} // namespace fiverow
