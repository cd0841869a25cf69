#include "platform/Random.h"

#include <chrono>

namespace fiverow::platform {

void SystemRandom::Reseed() {
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto msOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
    generator_.seed(static_cast<uint32_t>(msOfDay));
}

double SystemRandom::Next() {
    // 32 random bits scaled into [0, 1): never reaches 1.
    return static_cast<double>(generator_()) / 4294967296.0;
}

double SeededRandom::Next() {
    return static_cast<double>(generator_()) / 4294967296.0;
}

RandomSource& DefaultRandom() {
    static SystemRandom random;
    return random;
}

} // namespace fiverow::platform
