#include "analysis/WinChance.h"

#include "play/Evaluation.h"

#include <algorithm>
#include <cmath>

namespace fiverow {

double SameExp(double x) {
    if (x > 700) x = 700;
    if (x < -700) x = -700;
    // x = n ln 2 + r, |r| <= ln 2 / 2, with ln 2 in two parts so that n ln 2
    // loses nothing.
    constexpr double Ln2High = 0.693145751953125; // 20 bits: n * Ln2High is exact
    constexpr double Ln2Low = 1.42860682030941723212e-6;
    constexpr double InvLn2 = 1.44269504088896338700;
    const double scaled = x * InvLn2;
    const int n = static_cast<int>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    const double r = (x - n * Ln2High) - n * Ln2Low;
    // exp(r) by its series to the 14th power (|r| < 0.35: the rest is below
    // 1e-17 of it), Horner's form.
    double sum = 1;
    for (int k = 14; k >= 1; --k) sum = 1 + sum * r / k;
    return std::ldexp(sum, n); // exact
}

std::string ChanceText(int32_t tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string ChanceWords(int32_t tenths) {
    return ChanceText(tenths) + " %";
}

int32_t XChance(int32_t value, Side toMove, const ChanceMapping& mapping) {
    if (value > WinBound || value < -WinBound) return (value > 0) == (toMove == Side::X) ? 1000 : 0;
    const double mover = 1 / (1 + SameExp(-mapping.K * (value + mapping.Tempo) / 100));
    const double x = toMove == Side::X ? mover : 1 - mover;
    const auto logistic = static_cast<int32_t>(std::floor(x * 1000 + 0.5));
    const int32_t at = logistic < 0 ? 0 : logistic > 1000 ? 1000 : logistic;
    // Straight between the two knots around it, rounded to the nearest tenth.
    constexpr int32_t Step = 1000 / (CalibrationKnots - 1);
    const int32_t knot = std::min(at / Step, CalibrationKnots - 2), part = at - knot * Step;
    const int32_t low = mapping.Calibrated[knot], high = mapping.Calibrated[knot + 1];
    return (low * (Step - part) + high * part + Step / 2) / Step;
}

} // namespace fiverow
