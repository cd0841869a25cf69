#include "play/Deadline.h"

#include <algorithm>

namespace fiverow {

namespace {
// The margin kept from the turn's time: a fixed part for starting and
// answering, and a tenth for a machine whose other cores are busy.
constexpr int64_t MarginMs = 20;
constexpr int64_t MarginDivisor = 10;
// The own moves the match's time left is spread over: a sixteenth of the
// free points, from 6 to 16 (most games are decided early, and a plan of a
// seventh, from 12 to 30, lost to a tenth of the time left a move); 10 where
// the board is not known.
constexpr int32_t FreePointsAMove = 16;
constexpr int32_t FewestMovesLeft = 6;
constexpr int32_t MostMovesLeft = 16;
constexpr int32_t MovesLeftUnknown = 10;
// A turn may take up to this many times its plan, and never more than a
// fifth of the time left.
constexpr int64_t HardTimesPlan = 3;
constexpr int64_t HardShareDivisor = 5;
// The longest time a turn or a match is taken to have: 2^50 ms, some 35,000
// years. A manager may tell more; bounded here, every product of a time with
// a percentage stays far within 64 bits.
constexpr int64_t LongestMs = int64_t{1} << 50;
} // namespace

Deadline::Deadline(const PlayLimits& limits, int32_t freePoints)
    : Clock(limits.Clock ? *limits.Clock : platform::DefaultClock()), Outside(limits.Stop),
      Start(Clock.NowMs()) {
    if (limits.Depth > 0 || limits.Nodes > 0) return;
    if (limits.ThinkMs >= 0) {
        PlanMs = HardMs = std::min(limits.ThinkMs, LongestMs);
        return;
    }
    if (limits.TurnMs == 0) {
        PlanMs = HardMs = 0;
        return;
    }
    // The turn's time less a margin for the reply to reach the manager.
    const int64_t turn = limits.TurnMs > 0 ? std::min(limits.TurnMs, LongestMs) : DefaultTurnMs;
    const int64_t turnEnd = std::max<int64_t>(turn / 4, turn - MarginMs - turn / MarginDivisor);
    PlanMs = HardMs = turnEnd;
    int64_t left = limits.TimeLeftMs;
    if (left < 0 && limits.MatchMs > 0) left = limits.MatchMs;
    if (left < 0) return;
    left = std::clamp<int64_t>(left - MarginMs, 0, LongestMs);
    const int32_t moves =
        freePoints < 0 ? MovesLeftUnknown
                       : std::clamp(freePoints / FreePointsAMove, FewestMovesLeft, MostMovesLeft);
    PlanMs = std::min(turnEnd, left / moves);
    HardMs = std::min({turnEnd, left / HardShareDivisor,
                       PlanMs > (INT64_MAX / HardTimesPlan) ? PlanMs : PlanMs * HardTimesPlan});
}

int64_t Deadline::ElapsedMs() const {
    return Clock.NowMs() - Start;
}

bool Deadline::Reached() {
    if (Outside && Outside->Reached()) return true;
    return HardMs >= 0 && ElapsedMs() >= HardMs;
}

bool Deadline::PassedPercent(int64_t percent) {
    if (Outside && Outside->Reached()) return true;
    if (HardMs < 0) return false;
    const int64_t elapsed = ElapsedMs();
    return elapsed >= HardMs || elapsed * 100 >= PlanMs * percent;
}

} // namespace fiverow
