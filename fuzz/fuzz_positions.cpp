// Any bytes as a position file, and the decision on the first positions read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Decision.h"
#include "formats/PositionFile.h"

using namespace fiverow;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read =
        ParsePositions(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (read.Ok() != read.Error().empty()) __builtin_trap();
    if (!read) return 0;
    platform::FrozenClock clock;
    platform::FixedRandom random;
    for (size_t i = 0; i < read.Value().size() && i < 3; ++i) {
        const Position& p = read.Value()[i];
        (void)FormatAnswer(Decide(p.Cells, p.Own, {.Clock = &clock, .Random = &random}).Answer);
    }
    return 0;
}
