// The time a level may think, from its limits: the time planned for the
// turn, within which a search begins a new depth while less than a share of
// it has passed, and a hard end, at which every search stops. Where the
// match's time left is told, the plan spreads it over the moves the game may
// still take; the hard end never passes the turn's time. A fixed depth or
// budget of nodes reads no clock; a stop from outside ends the thinking
// whatever the limits.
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
    // The share of the plan after which no new depth begins, in percent: a
    // new depth usually takes longer than all before it, and a depth the
    // hard end stops still gives the better move it found. More of it where
    // the search is unsure of its move (its best move changed, or its value
    // fell, at the last depth).
    static constexpr int64_t SurePercent = 60;
    static constexpr int64_t UnsurePercent = 85;

    // freePoints: the free points of the board, from which the moves left in
    // the game are guessed (-1: not known).
    explicit Deadline(const PlayLimits& limits, int32_t freePoints = -1);

    // The hard end passed, or the stop from outside reached.
    bool Reached() override;
    // A share of the plan, in percent, passed (or the hard end), or the stop
    // from outside reached; without a clock limit, only the stop.
    bool PassedPercent(int64_t percent);
    // Whether the clock is read at all.
    bool Timed() const { return HardMs >= 0; }
    int64_t ElapsedMs() const;
    int64_t PlannedMs() const { return PlanMs; }
    int64_t HardEndMs() const { return HardMs; }

private:
    platform::Clock& Clock;
    SearchStop* Outside;
    int64_t Start;
    int64_t PlanMs = -1;
    int64_t HardMs = -1; // -1: the clock is not read
};

} // namespace fiverow
