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

// The process's system clock, shared by every caller that names none.
Clock& DefaultClock();

} // namespace platform
