// What every fuzz target shares besides the frozen clock: random draws fixed
// in advance, so that each input runs the same way every time.
#pragma once

#include "platform/Clock.h"
#include "platform/Random.h"

class FixedRandom final : public platform::RandomSource {
public:
    void Reseed() override { next_ = 0; }
    double Next() override { return (next_++ % 2) ? 0.75 : 0.25; }

private:
    unsigned next_ = 0;
};
