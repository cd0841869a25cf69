// The time a level may think, from its limits: a soft end, after which a
// search begins no new depth, and a hard end, at which every search stops.
// A fixed depth or budget of nodes reads no clock; a stop from outside ends
// the thinking whatever the limits.
#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "play/PlayLimits.h"
#include "solver/SearchStop.h"

namespace fiverow {

// The turn assumed when a manager tells none.
constexpr int64_t DefaultTurnMs = 1000;

class Deadline final : public SearchStop {
public:
    explicit Deadline(const PlayLimits& limits);

    // The hard end passed, or the stop from outside reached.
    bool Reached() override;
    // The soft end passed (or the hard one).
    bool SoftPassed() { return PassedShare(SoftTenths); }
    // A share of the hard end, in tenths, passed, or the stop from outside
    // reached; without a clock limit, only the stop.
    bool PassedShare(int64_t tenths);
    int64_t ElapsedMs() const;

private:
    platform::Clock& Clock;
    SearchStop* Outside;
    int64_t Start;
    // The soft end: a new depth usually takes longer than all before it, so
    // none begins after this share of the hard end, in tenths; a depth the
    // hard end stops still gives the better move it found.
    static constexpr int64_t SoftTenths = 6;
    int64_t HardMs = -1; // -1: the clock is not read
};

} // namespace fiverow
