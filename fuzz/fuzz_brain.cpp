// Any bytes as the command stream of the brain, after a START of a board size
// from 5 to 22 that the first byte chooses. The session ends with the input,
// which the fuzzer keeps short (-max_len). The clock moves each time it is
// read, by a step that doubles with every read (from a second up to about
// 35 years), so that a level that thinks by the clock (the strong level,
// which plays the rules other than freestyle) ends its turn within a few
// dozen reads, whatever time the input gives it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "brain/Brain.h"
#include "platform/Clock.h"
#include "platform/Random.h"

using namespace fiverow;

namespace {
class SteppingClock final : public platform::Clock {
public:
    // Each read a step further, the step doubling without end, so that any
    // turn, however long, passes within a bounded number of reads; the sum
    // saturates at the largest time.
    int64_t NowMs() override {
        constexpr int64_t Most = std::numeric_limits<int64_t>::max() / 1000;
        Now = Step > Most - Now ? Most : Now + Step;
        Step = Step > Most / 2 ? Most : Step * 2;
        return Now;
    }
    // Its own microseconds, from the same reads: never beyond the largest time.
    int64_t NowUs() override { return NowMs() * 1000; }

private:
    int64_t Now = 0;
    int64_t Step = 1000;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int32_t boardSize = MinBoardSize + data[0] % (MaxBoardSize - MinBoardSize + 1);
    std::istringstream in("START " + std::to_string(boardSize) + "\n" +
                          std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::ostringstream out;
    SteppingClock clock;
    platform::FixedRandom random;
    Brain brain(in, out, clock, random);
    if (brain.Run() != 0) __builtin_trap();
    // Every reply is one line of printable text.
    for (char c : out.str())
        if (c != '\n' &&
            (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126))
            __builtin_trap();
    return 0;
}
