// The strong level's search on several threads sharing its table of
// positions. Every thread searches the same root moves on a board of its
// own, and what each stores in the table the others read. The first
// thread's clock ends them all; the answer is the deepest search finished,
// the first thread's among equals. A thread the system does not give is
// done without.
#pragma once

#include <vector>

#include "engine/UGameArray.h"
#include "play/PlayLimits.h"
#include "play/StrongSearch.h"

namespace fiverow {

struct SearchOnThreads {
    const TBoardCells& Cells; // the position of board, for the other threads' boards
    Side Own;
    const ThreatBoard::WorthTable* Worths; // none where there are Values
    const Weights& Weigh;
    const LearnedValues* Values; // none: the weights value the positions
    SearchTable& Table;

    // The search of StrongSearch.h on board (the position of Cells) under
    // limits, on limits.Threads threads; the nodes of every thread counted.
    StrongSearch::Result Run(ThreatBoard& board, Deadline& deadline, const PlayLimits& limits,
                             const std::vector<ThreatBoard::Cell>& moves) const;
};

} // namespace fiverow
