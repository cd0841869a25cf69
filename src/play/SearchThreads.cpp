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
    StrongSearch::Result result;
    if (threads == 1) {
        StrongSearch search(board, Table, deadline, Weigh, limits.Nodes);
        search.Tell(limits.Progress);
        return search.Run(moves, limits.Depth);
    }
    Halt halt;
    // The helpers read no clock of the caller's (which one thread may own):
    // only the halt ends them.
    PlayLimits helperLimits;
    helperLimits.Depth = StrongSearch::MaxDepth;
    helperLimits.Stop = &halt;
    std::vector<uint64_t> nodes(static_cast<size_t>(threads), 0);
    // Task 0, the first taken, is the answer's search; a helper taken after
    // it ended stops at once.
    platform::ParallelFor(nodes.size(), static_cast<unsigned>(threads), [&](size_t i) {
        if (i == 0) {
            StrongSearch search(board, Table, deadline, Weigh, limits.Nodes);
            search.Tell(limits.Progress);
            result = search.Run(moves, limits.Depth);
            halt.Now();
            nodes[0] = result.Nodes;
            return;
        }
        const auto own = std::make_unique<ThreatBoard>(Cells, limits.Played, Own, Worths);
        Deadline stop(helperLimits);
        StrongSearch helper(*own, Table, stop, Weigh);
        helper.Help(static_cast<int32_t>(i));
        nodes[i] = helper.Run(moves, 0).Nodes;
    });
    result.Nodes = 0;
    for (const uint64_t n : nodes) result.Nodes += n;
    return result;
}

} // namespace fiverow
