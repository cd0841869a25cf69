/*
 * Runs a set of positions through the decision code and folds each answer's text into a running
 * hash, so equal signatures stand for equal answers in the same order. The node total is hashed
 * last, which also exposes a change in the work done. Elapsed time is measured on the real clock
 * and stays out of the signature.
 */
#include "analysis/Bench.h"

#include <cstdio>

#include "engine/Decision.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "play/LearnedValues.h"
#include "play/Level.h"
#include "play/StrongLevel.h"

namespace fiverow {

namespace {
constexpr uint64_t FnvOffset = 14695981039346656037ULL;
constexpr uint64_t FnvPrime = 1099511628211ULL;

// Hashing is chained, so splitting a text over several calls gives the same result as one call;
// the newline after each answer is what separates them. The unsigned cast keeps characters above
// 127 from being sign-extended where char is signed, and the product wraps modulo 2^64.
uint64_t Mix(uint64_t hash, std::string_view text) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= FnvPrime;
    }
    return hash;
}
} // namespace

BenchResult Bench(const std::vector<PositionBlock>& positions) {
    platform::FrozenClock frozen; // the time budget never ends an examination
    platform::FixedRandom random; // the opening on an empty board is always the same
    platform::Clock& clock = platform::DefaultClock();
    BenchResult result;
    result.Signature = FnvOffset;
    const int64_t start = clock.NowUs();
    for (const PositionBlock& p : positions) {
        const Decision d = Decide(p.Cells, p.Own, {.Clock = &frozen, .Random = &random});
        result.Signature = Mix(result.Signature, FormatAnswer(d.Answer) + "\n");
        result.Counts += d.Counts;
    }
    // NowUs counts microseconds, so 2500 becomes 2.5 ms.
    result.Milliseconds = static_cast<double>(clock.NowUs() - start) / 1000.0;
    // The work after the answers: the same answers reached along other lines
    // give another signature.
    result.Signature =
        Mix(result.Signature, "nodes " + std::to_string(result.Counts.Nodes()) + "\n");
    result.Positions = positions.size();
    return result;
}

StrongBenchResult StrongBench(const std::vector<PositionBlock>& positions,
                              const PlayLimits& limits) {
    platform::Clock& clock = platform::DefaultClock();
    StrongBenchResult result;
    result.Signature = FnvOffset;
    // The learned values the level plays with are part of what it is.
    if (const LearnedValues* values = ValuesPlayed(limits)) {
        char checksum[16];
        std::snprintf(checksum, sizeof checksum, "%08x", values->Checksum);
        result.Signature = Mix(result.Signature, std::string("values ") + checksum + "\n");
    }
    int64_t depths = 0;
    const int64_t start = clock.NowUs();
    for (const PositionBlock& p : positions) {
        const LevelAnswer a = PlayAtLevel(p.Cells, p.Own, Level::Strong, limits);
        result.Signature = Mix(result.Signature, FormatAnswer(a.Move) + "\n");
        result.Nodes += a.Nodes;
        depths += a.Depth;
        // The first position must set LeastDepth, since its initial 0 would otherwise remain the
        // minimum. This relies on Positions being incremented afterwards: depths 9, 7 and 12 give
        // least 7, most 12 and mean 9.33.
        if (result.Positions == 0 || a.Depth < result.LeastDepth) result.LeastDepth = a.Depth;
        if (a.Depth > result.MostDepth) result.MostDepth = a.Depth;
        ++result.Positions;
    }
    result.Milliseconds = static_cast<double>(clock.NowUs() - start) / 1000.0;
    result.Signature = Mix(result.Signature, "nodes " + std::to_string(result.Nodes) + "\n");
    // An empty set keeps the mean at 0 instead of dividing zero by zero.
    if (result.Positions > 0)
        result.MeanDepth = static_cast<double>(depths) / static_cast<double>(result.Positions);
    return result;
}

std::string SignatureText(uint64_t signature) {
    // Sixteen digits and the terminating null; the format pads with leading zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(signature));
    return text;
}

} // namespace fiverow
