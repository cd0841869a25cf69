// The pseudo-random source of the opening move: re-seeded from the time of day
// in milliseconds, yielding reals uniform in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace fiverow::platform {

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

// Draws fixed in advance, 0.25 and 0.75 in turn, restarted at every re-seed:
// tools and fuzz targets that must decide the same way every time use it.
class FixedRandom final : public RandomSource {
public:
    void Reseed() override { next_ = 0; }
    double Next() override { return (next_++ % 2) ? 0.75 : 0.25; }

private:
    unsigned next_ = 0;
};

// The system source's draws from a fixed seed, restarted at every re-seed:
// a review that must answer the same every time draws its openings from it.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : seed_(seed), generator_(seed) {}
    void Reseed() override { generator_.seed(seed_); }
    double Next() override;

private:
    uint32_t seed_;
    std::mt19937 generator_;
};

RandomSource& DefaultRandom();

} // namespace fiverow::platform
