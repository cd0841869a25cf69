// x's win chance on a position, from the strong level's value of it for the
// side to move, in tenths of a percent: the logistic mapping
//     P(the side to move wins) = 1 / (1 + exp(-K (value + Tempo) / 100))
// fitted on fiverow's own games (bench/texel_fit.cpp with --judge), for the
// weights it names, then x's chance from it through a calibration: the
// share of x's wins at every 5 % of that chance in the fit's games, made
// monotone, and straight between. It is worked out with the four
// operations of doubles and exact scaling by powers of two, not the
// library's exp, and the calibration in integers, so that every build
// (native, Windows, WebAssembly) gives the same tenth.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Side.h"
#include "play/Weights.h"

namespace fiverow {

// The calibration's knots: x's chance, in tenths of a percent, where the
// logistic gives 0 %, 5 %, ... 100 %.
constexpr int CalibrationKnots = 21;
using Calibration = std::array<int, CalibrationKnots>;
constexpr Calibration NoCalibration = [] {
    Calibration c{};
    for (int q = 0; q < CalibrationKnots; ++q) c[q] = q * 1000 / (CalibrationKnots - 1);
    return c;
}();

struct ChanceMapping {
    double K = 0;
    double Tempo = 0;
    fiverow::Calibration Calibrated = NoCalibration;
    Weights FittedFor; // the evaluation's weights the fit was made with
};

// build/fiverow_texel_fit --games 6000 --nodes 3000 --judge 10000 --jobs 12
// (fitted for the weights written out last, so that a change of the
// defaults shows)
constexpr ChanceMapping FittedChance{
    0.26917,
    -26.6,
    {59,  77,  177, 259, 301, 361, 402, 432, 453, 481, 503,
     541, 611, 671, 731, 784, 836, 887, 925, 963, 991},
    Weights{{0, 2, 4, 5, 35, 22, 90, 400}, {0, 0, 0, 100, 0, 120, 200, 0}, 175}};

// The chance, 0 to 1000 tenths of a percent, that x wins the position whose
// side to move has value (a value beyond a win's bound is that win: 0 or
// 1000, which the calibration's ends never reach).
int32_t XChance(int32_t value, Side toMove, const ChanceMapping& mapping = FittedChance);

// A chance in tenths of a percent as text, to its tenth: "55.2".
std::string ChanceText(int32_t tenths);
// The same with its unit: "62.3 %".
std::string ChanceWords(int32_t tenths);

// exp(x) by range reduction and a series, the same on every build; within a
// few units of the last place of the library's for |x| up to 700.
double SameExp(double x);

} // namespace fiverow
