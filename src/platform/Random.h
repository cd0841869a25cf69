// The pseudo-random source of the opening move: re-seeded from the time of day
// in milliseconds, yielding reals uniform in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    virtual double Next() = 0;
};

class SystemRandom final : public RandomSource {
public:
    void Reseed() override;
    double Next() override;

private:
    std::mt19937 generator_{0};
};

RandomSource& DefaultRandom();

} // namespace platform
