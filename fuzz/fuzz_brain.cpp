// Any bytes as the command stream of the brain, after a START of a board size
// from 5 to 22 that the first byte chooses. The session ends with the input,
// which the fuzzer keeps short (-max_len). The clock moves each time it is
// read, by a step that doubles with every read, from a second up to the
// longest turn a level takes (2^50 ms), and then starts again from a second.
// So a level that thinks by the clock (the strong level, which plays the
// rules other than freestyle) ends any turn within two rounds of steps
// (some eighty reads), and the clock keeps moving for some eighty thousand
// reads, more than any input the fuzzer keeps makes: a clock that stood
// still would leave every later turn to think without end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>

#include "brain/Brain.h"
#include "platform/Clock.h"
#include "platform/Random.h"

using namespace fiverow;

namespace {
class SteppingClock final : public platform::Clock {
public:
    int64_t NowMs() override {
        // The search's threads read it at once.
        std::lock_guard<std::mutex> hold(Lock);
        constexpr int64_t Most = std::numeric_limits<int64_t>::max();
        Now = Step > Most - Now ? Most : Now + Step;
        Step = Step >= LongestStep ? FirstStep : Step * 2;
        return Now;
    }
    // Its own microseconds, from the same reads, held at the largest time.
    int64_t NowUs() override {
        return std::min(NowMs(), std::numeric_limits<int64_t>::max() / 1000) * 1000;
    }

private:
    static constexpr int64_t FirstStep = 1000;
    static constexpr int64_t LongestStep = int64_t{1} << 50;
    std::mutex Lock;
    int64_t Now = 0;
    int64_t Step = FirstStep;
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
