// The clock the search reads: milliseconds, of which only differences are
// used; and microseconds, for the reports that say how long a decision took.
#pragma once

#include <cstdint>

namespace fiverow::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMs() = 0;
    virtual int64_t NowUs() { return NowMs() * 1000; }
};

// A monotonic clock of the machine.
class SystemClock final : public Clock {
public:
    int64_t NowMs() override;
    int64_t NowUs() override;
};

// A clock that stands still: an examination on it never ends for the time
// budget, so tools that record or compare decisions run the same every time.
class FrozenClock final : public Clock {
public:
    int64_t NowMs() override { return 0; }
};

// The process's system clock, shared by every caller that names none.
Clock& DefaultClock();

} // namespace fiverow::platform
