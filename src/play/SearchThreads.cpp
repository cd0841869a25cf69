#include "play/SearchThreads.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/Parallel.h"

namespace fiverow {

namespace {
// The other threads' stop: set when the first thread's search ends.
class Halt final : public SearchStop {
public:
    bool Reached() override { return Set.load(std::memory_order_relaxed); }
    void Now() { Set.store(true, std::memory_order_relaxed); }

private:
    std::atomic<bool> Set{false};
};
} // namespace

StrongSearch::Result SearchOnThreads::Run(ThreatBoard& board, Deadline& deadline,
                                          const PlayLimits& limits,
                                          const std::vector<ThreatBoard::Cell>& moves) const {
    const int32_t threads = std::clamp(limits.Threads, 1, MaxThreads);
    Halt halt;
    // The helpers read no clock of the caller's (which one thread may own):
    // only the halt ends them.
    PlayLimits helperLimits;
    helperLimits.Depth = StrongSearch::MaxDepth;
    helperLimits.Stop = &halt;
    std::vector<StrongSearch::Result> results(static_cast<size_t>(threads));
    // Task 0, the first taken, is the first thread's search (on one thread,
    // the only one, on the calling thread); a helper taken after it ended
    // stops at once.
    platform::ParallelFor(results.size(), static_cast<unsigned>(threads), [&](size_t i) {
        if (i == 0) {
            StrongSearch search(board, Table, deadline, Weigh, limits.Nodes, Values);
            search.Tell(limits.Progress);
            results[0] = search.Run(moves, limits.Depth);
            halt.Now();
            return;
        }
        const auto own = std::make_unique<ThreatBoard>(Cells, limits.Played, Own, Worths,
                                                       Values ? &Values->Table : nullptr);
        Deadline stop(helperLimits);
        StrongSearch helper(*own, Table, stop, Weigh, 0, Values);
        helper.Help(static_cast<int32_t>(i));
        results[i] = helper.Run(moves, 0);
    });
    // The answer is the deepest search finished, the first thread's among equals.
    StrongSearch::Result best = results[0];
    uint64_t nodes = 0;
    for (const StrongSearch::Result& r : results) {
        nodes += r.Nodes;
        if (r.Depth > best.Depth && !r.Line.empty()) best = r;
    }
    best.Nodes = nodes;
    return best;
}

} // namespace fiverow
