// The clock the search reads: milliseconds, of which only differences are used.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMs() = 0;
};

// A monotonic clock of the machine.
class SystemClock final : public Clock {
public:
    int64_t NowMs() override;
};

// A clock that stands still: an examination on it never ends for the time
// budget, so tools that record or compare decisions run the same every time.
class FrozenClock final : public Clock {
public:
    int64_t NowMs() override { return 0; }
};

// The process's system clock, shared by every caller that names none.
Clock& DefaultClock();

} // namespace platform
