// x's win chance from the strong level's value: the same as the library's
// logistic to the tenth, rising with the side to move's value and falling
// with the other's, whole at the ends, and fitted for the weights the strong
// level plays with.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/WinChance.h"

using namespace fiverow;

namespace {

TEST(WinChance, TheSameExpIsTheLibrarysToAFewUnitsOfTheLastPlace) {
    for (double x = -700; x <= 700; x += 0.37) {
        const double want = std::exp(x), got = SameExp(x);
        EXPECT_NEAR(got / want, 1.0, 1e-14) << "x = " << x;
    }
    EXPECT_EQ(SameExp(0), 1.0);
}

TEST(WinChance, RisesWithTheMoversValueAndIsWholeAtTheEnds) {
    const ChanceMapping m = FittedChance;
    int32_t last = -1;
    for (int32_t v = -3000; v <= 3000; v += 7) {
        const int32_t x = XChance(v, Side::X), o = XChance(v, Side::O);
        EXPECT_GE(x, last) << "value " << v;
        last = x;
        // The same value for o is the same chance for o.
        EXPECT_EQ(1000 - o, x) << "value " << v;
        const double mover = 1 / (1 + std::exp(-m.K * (v + m.Tempo) / 100));
        EXPECT_NEAR(x, mover * 1000, 0.5 + 1e-9) << "value " << v;
    }
    EXPECT_EQ(XChance(30000, Side::X), 1000);
    EXPECT_EQ(XChance(-30000, Side::X), 0);
    EXPECT_EQ(XChance(30000, Side::O), 0);
}

TEST(WinChance, TheMappingWasFittedForTheWeightsPlayed) {
    EXPECT_EQ(FittedChance.FittedFor, Weights{})
        << "the strong level's weights changed: fit the win chance again "
           "(bench/texel_fit.cpp --judge) and commit its numbers";
}

} // namespace
