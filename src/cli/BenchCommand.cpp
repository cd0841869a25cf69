#include "cli/BenchCommand.h"

#include <cstdio>

#include "analysis/Bench.h"
#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/Usage.h"
#include "formats/BenchPositions.h"
#include "platform/TextFile.h"

namespace fiverow {

int BenchCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() > 1 || (args.size() == 1 && args[0].rfind("--", 0) == 0)) {
        ErrorLine(err) << "--bench takes at most one position file\n" << UsageOf("--bench");
        return ExitBadInput;
    }
    const std::string fileName = args.empty() ? "" : args[0];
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
    const BenchResult r = Bench(*read);
    char time[96];
    std::snprintf(time, sizeof time, "%.3f ms (%.4f ms a position)", r.Milliseconds,
                  r.Positions ? r.Milliseconds / static_cast<double>(r.Positions) : 0.0);
    const double seconds = r.Milliseconds / 1000.0;
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.0f nodes a second",
                  seconds > 0 ? static_cast<double>(r.Counts.Nodes()) / seconds : 0.0);
    out << "positions: " << r.Positions << "\n"
        << "signature: " << SignatureText(r.Signature) << "\n"
        << "nodes: " << r.Counts.Nodes() << " (" << r.Counts.Valued << " points valued, "
        << r.Counts.Plies << " plies played)\n"
        << "time: " << time << "\n"
        << "speed: " << rate << "\n";
    return ExitPlayed;
}

} // namespace fiverow
