#include "protocol/Bench.h"

#include <cstdio>

#include "engine/Decision.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "protocol/ExitStatus.h"

namespace fiverow {

namespace {
constexpr uint64_t FnvOffset = 14695981039346656037ULL;
constexpr uint64_t FnvPrime = 1099511628211ULL;

uint64_t Mix(uint64_t hash, std::string_view text) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= FnvPrime;
    }
    return hash;
}
} // namespace

BenchResult Bench(const std::vector<Position>& positions) {
    platform::FrozenClock frozen; // the time budget never ends an examination
    platform::FixedRandom random; // the opening on an empty board is always the same
    platform::Clock& clock = platform::DefaultClock();
    BenchResult result;
    result.Signature = FnvOffset;
    const int64_t start = clock.NowUs();
    for (const Position& p : positions) {
        const Decision d = Decide(p.Cells, p.Own, {.Clock = &frozen, .Random = &random});
        result.Signature = Mix(result.Signature, FormatAnswer(d.Answer) + "\n");
        result.Counts += d.Counts;
    }
    result.Milliseconds = static_cast<double>(clock.NowUs() - start) / 1000.0;
    // The work after the answers: the same answers reached along other lines
    // give another signature.
    result.Signature =
        Mix(result.Signature, "nodes " + std::to_string(result.Counts.Nodes()) + "\n");
    result.Positions = positions.size();
    return result;
}

std::string SignatureText(uint64_t signature) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(signature));
    return text;
}

int RunBench(const std::string& fileName, std::ostream& out, std::ostream& err) {
    std::string text;
    if (fileName.empty()) {
        text = BuiltInBenchText();
    } else {
        Result<std::string> file = platform::ReadWholeFile(fileName);
        if (!file) {
            err << "fiverow: " << fileName << ": " << file.Error() << "\n";
            return ExitBadInput;
        }
        text = std::move(file).Value();
    }
    const Result<std::vector<Position>> read =
        ParsePositions(text, fileName.empty() ? "built-in" : fileName);
    if (!read) {
        err << "fiverow: " << read.Error() << "\n";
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
