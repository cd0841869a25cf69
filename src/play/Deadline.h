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
    bool SoftPassed();
    int64_t ElapsedMs() const;
    // Whether the clock bounds the thinking at all.
    bool Timed() const { return HardMs >= 0; }
    // The milliseconds from the start to each end; -1 where the clock is not read.
    int64_t Soft() const { return SoftMs; }
    int64_t Hard() const { return HardMs; }

private:
    platform::Clock& Clock;
    SearchStop* Outside;
    int64_t Start;
    int64_t SoftMs = -1, HardMs = -1;
};

// The hard end of a turn's thinking: the time for the turn less a margin for
// the reply to reach the manager, lowered to a tenth of the match's time
// left where it is told; -1 for no limit. ThinkMs, when given, is the end.
int64_t ThinkingMs(const PlayLimits& limits);

} // namespace fiverow
