// x's win chance from the strong level's value: the library's logistic
// through the calibration's knots, to the tenth, rising with x's value,
// certain for a win's value, and fitted for the weights the strong level
// plays with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/WinChance.h"
#include "play/Evaluation.h"

using namespace fiverow;

namespace {

TEST(WinChance, TheSameExpIsTheLibrarysToAFewUnitsOfTheLastPlace) {
    for (double x = -700; x <= 700; x += 0.37) {
        const double want = std::exp(x), got = SameExp(x);
        EXPECT_NEAR(got / want, 1.0, 1e-14) << "x = " << x;
    }
    EXPECT_EQ(SameExp(0), 1.0);
}

// The logistic chance of x through the knots, in doubles, with the library's exp.
double Expected(int32_t value, Side toMove, const ChanceMapping& m) {
    const double mover = 1 / (1 + std::exp(-m.K * (value + m.Tempo) / 100));
    const double logistic = std::round(1000 * (toMove == Side::X ? mover : 1 - mover));
    const double step = 1000.0 / (CalibrationKnots - 1);
    const int knot = std::min(static_cast<int>(logistic / step), CalibrationKnots - 2);
    const double part = (logistic - knot * step) / step;
    return m.Calibrated[knot] * (1 - part) + m.Calibrated[knot + 1] * part;
}

TEST(WinChance, RisesWithXsValueThroughTheCalibrationAndIsWholeForAWin) {
    const ChanceMapping plain{FittedChance.K, FittedChance.Tempo, NoCalibration, Weights{}};
    for (const auto& [name, m] : {std::pair{"fitted", FittedChance}, std::pair{"plain", plain}}) {
        int32_t lastX = -1, lastO = 1001;
        for (int32_t v = -3000; v <= 3000; v += 7) {
            const int32_t x = XChance(v, Side::X, m), o = XChance(v, Side::O, m);
            EXPECT_GE(x, lastX) << name << ": x to move, value " << v;
            EXPECT_LE(o, lastO) << name << ": o to move, value " << v;
            lastX = x;
            lastO = o;
            EXPECT_NEAR(x, Expected(v, Side::X, m), 1.0) << name << ": value " << v;
            EXPECT_NEAR(o, Expected(v, Side::O, m), 1.0) << name << ": value " << v;
        }
        // A win's value is certain; the calibration's ends are not.
        EXPECT_EQ(XChance(WinBound + 1, Side::X, m), 1000) << name;
        EXPECT_EQ(XChance(-WinBound - 1, Side::X, m), 0) << name;
        EXPECT_EQ(XChance(WinBound + 1, Side::O, m), 0) << name;
    }
    EXPECT_LT(XChance(WinBound, Side::X), 1000);
    // Without a calibration the same value is the same chance for either side.
    for (int32_t v = -500; v <= 500; v += 50)
        EXPECT_EQ(XChance(v, Side::X, plain), 1000 - XChance(v, Side::O, plain)) << v;
}

TEST(WinChance, TheMappingWasFittedForTheWeightsPlayed) {
    EXPECT_EQ(FittedChance.FittedFor, Weights{})
        << "the strong level's weights changed: fit the win chance again "
           "(bench/texel_fit.cpp --judge) and commit its numbers";
}

} // namespace
