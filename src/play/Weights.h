// What the strong level's evaluation weighs: the worth of each line pattern
// a stone on a free point would make, a bonus for what its four lines make
// together, and how much more the side to move's worth counts than the
// other's. The defaults are the tuned ones (bench/strong-tune, then matches); a tuning
// match plays other weights against them.
#pragma once

#include <array>
#include <cstdint>

#include "solver/LinePattern.h"

namespace fiverow {

struct Weights {
    // By Pattern: none, two, open two, three, open three, four, open four, five.
    std::array<int32_t, PatternCount> Line = {0, 2, 4, 5, 35, 22, 90, 400};
    // By PointThreat: none, minor, open three, double three, four, four-three,
    // open four, five.
    std::array<int32_t, PointThreatCount> Threat = {0, 0, 0, 100, 0, 120, 200, 0};
    // The side to move's worth, in percent of the other side's.
    int32_t MoverPercent = 175;

    bool operator==(const Weights&) const = default;
};

// The worth to a side of a free point whose lines make lines and threat.
inline int32_t PointWorth(const Weights& w, const Pattern (&lines)[4], PointThreat threat) {
    int32_t worth = w.Threat[static_cast<int>(threat)];
    for (const Pattern p : lines) worth += w.Line[static_cast<int>(p)];
    return worth;
}

} // namespace fiverow
