// The bench: every position of a set decided, with the number of positions,
// a signature of all the answers and of the nodes, the nodes (points valued
// and plies played) and the time taken. The decisions run on a clock that
// stands still and with fixed random draws, so the signature is the same on
// every machine and compiler that decides alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SearchCounts.h"
#include "formats/PositionFile.h"
#include "play/PlayLimits.h"

namespace fiverow {

struct BenchResult {
    size_t Positions = 0;
    // FNV-1a of the answers, each "c,r\n", in order, then of "nodes N\n"
    uint64_t Signature = 0;
    SearchCounts Counts; // the work of all the decisions
    double Milliseconds = 0;
};

BenchResult Bench(const std::vector<PositionBlock>& positions);

// The strong level's bench: every position searched by a player of its own.
// At a fixed depth (limits.Depth) or nodes the signature of the answers, of
// the nodes and of the learned values' checksum (where the rule has them) is
// the same on every build; with a think time it is not, and the depths
// reached are what it tells.
struct StrongBenchResult {
    size_t Positions = 0;
    uint64_t Signature = 0;
    uint64_t Nodes = 0;
    double Milliseconds = 0;
    int32_t LeastDepth = 0, MostDepth = 0;
    double MeanDepth = 0;
};

StrongBenchResult StrongBench(const std::vector<PositionBlock>& positions,
                              const PlayLimits& limits);

// The signature as 16 hexadecimal digits.
std::string SignatureText(uint64_t signature);

} // namespace fiverow
