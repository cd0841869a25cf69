// What the strong level's search tells while it thinks: after each depth it
// finishes, the depth, the nodes so far, its value for the side to move and
// the line it expects, its move first. A front end shows it as it comes,
// and may play that move when the player stops the search.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/UTypes.h"

namespace fiverow {

struct SearchProgress {
    int32_t Depth = 0;
    uint64_t Nodes = 0;
    int32_t Score = 0;
    std::vector<BoardPoint> Line;
};

class ProgressListener {
public:
    virtual ~ProgressListener() = default;
    virtual void DepthDone(const SearchProgress& progress) = 0;
};

} // namespace fiverow
