// The strong level's search on several threads sharing its table of
// positions. Every thread searches the same root moves on a board of its
// own; the first thread's search is the answer, and what the others store
// in the table makes it faster. The others stop when it ends. A thread the
// system does not give is done without.
#pragma once

#include <vector>

#include "engine/UGameArray.h"
#include "play/PlayLimits.h"
#include "play/StrongSearch.h"

namespace fiverow {

struct SearchOnThreads {
    const TBoardCells& Cells; // the position of board, for the other threads' boards
    Side Own;
    const ThreatBoard::WorthTable* Worths;
    const Weights& Weigh;
    SearchTable& Table;

    // The search of StrongSearch.h on board (the position of Cells) under
    // limits, on limits.Threads threads; the nodes of every thread counted.
    StrongSearch::Result Run(ThreatBoard& board, Deadline& deadline, const PlayLimits& limits,
                             const std::vector<ThreatBoard::Cell>& moves) const;
};

} // namespace fiverow
