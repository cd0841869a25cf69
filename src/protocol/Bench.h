// The bench built into the program, fiverow --bench [FILE]: every position of
// FILE (or of the set built in) decided, with the number of positions, a
// signature of all the answers and of the nodes, the nodes (points valued and
// plies played), the time taken and the nodes a second. The decisions run on a
// clock that stands still and with fixed random draws, so the signature is
// the same on every machine and compiler that decides alike.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SearchCounts.h"
#include "protocol/Positions.h"

namespace fiverow {

// The positions built into the program (about 200, of every kind of game).
std::string_view BuiltInBenchText();

struct BenchResult {
    size_t Positions = 0;
    // FNV-1a of the answers, each "c,r\n", in order, then of "nodes N\n"
    uint64_t Signature = 0;
    SearchCounts Counts; // the work of all the decisions
    double Milliseconds = 0;
};

BenchResult Bench(const std::vector<Position>& positions);

// The signature as 16 hexadecimal digits.
std::string SignatureText(uint64_t signature);

// The command: FILE empty means the built-in set. Returns the exit status.
int RunBench(const std::string& fileName, std::ostream& out, std::ostream& err);

} // namespace fiverow
