#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace fiverow::platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// The web module is built without threads.
constexpr bool HaveThreads = false;
#else
constexpr bool HaveThreads = true;
#endif

unsigned MachineCores() {
    if (!HaveThreads) return 1;
    return std::max(1u, std::thread::hardware_concurrency());
}

void ParallelFor(size_t count, unsigned jobs, const std::function<void(size_t)>& task) {
    const size_t threads = HaveThreads ? std::min<size_t>(std::max(1u, jobs), count) : 1;
    std::atomic<size_t> next{0};
    auto work = [&]() {
        for (size_t i = next++; i < count; i = next++) task(i);
    };
    std::vector<std::thread> helpers;
    // A thread the system refuses is done without: the others take its tasks.
    if constexpr (HaveThreads)
        for (size_t t = 1; t < threads; ++t) try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;
            }
    work();
    for (std::thread& helper : helpers) helper.join();
}

} // namespace fiverow::platform
