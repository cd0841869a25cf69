#include "platform/Clock.h"

#include <chrono>

namespace fiverow::platform {

int64_t SystemClock::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock& DefaultClock() {
    static SystemClock clock;
    return clock;
}

} // namespace fiverow::platform
