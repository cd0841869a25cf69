#include "play/Deadline.h"

#include <algorithm>

namespace fiverow {

namespace {
// The margin kept from the turn's time: a fixed part for starting and
// answering, and a tenth for a machine whose other core is busy.
constexpr int64_t MarginMs = 20;
constexpr int64_t MarginDivisor = 10;
// The part of the time left in the match one move may take.
constexpr int64_t MatchShareDivisor = 10;

// The hard end of a turn's thinking: the time for the turn less a margin for
// the reply to reach the manager, lowered to a tenth of the match's time
// left where it is told. ThinkMs, when given, is the end.
int64_t ThinkingMs(const PlayLimits& limits) {
    if (limits.ThinkMs >= 0) return limits.ThinkMs;
    if (limits.TurnMs == 0) return 0;
    const int64_t turn = limits.TurnMs > 0 ? limits.TurnMs : DefaultTurnMs;
    int64_t hard = std::max<int64_t>(turn / 4, turn - MarginMs - turn / MarginDivisor);
    int64_t left = limits.TimeLeftMs;
    if (left < 0 && limits.MatchMs > 0) left = limits.MatchMs;
    if (left >= 0) hard = std::min(hard, left / MatchShareDivisor);
    return std::max<int64_t>(hard, 0);
}
} // namespace

Deadline::Deadline(const PlayLimits& limits)
    : Clock(limits.Clock ? *limits.Clock : platform::DefaultClock()), Outside(limits.Stop),
      Start(Clock.NowMs()) {
    if (limits.Depth > 0 || limits.Nodes > 0) return;
    HardMs = ThinkingMs(limits);
}

int64_t Deadline::ElapsedMs() const {
    return Clock.NowMs() - Start;
}

bool Deadline::Reached() {
    if (Outside && Outside->Reached()) return true;
    return HardMs >= 0 && ElapsedMs() >= HardMs;
}

bool Deadline::PassedShare(int64_t tenths) {
    if (Outside && Outside->Reached()) return true;
    return HardMs >= 0 && ElapsedMs() * 10 >= HardMs * tenths;
}

} // namespace fiverow
