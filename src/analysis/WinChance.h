// x's win chance on a position, from the strong level's value of it for the
// side to move, in tenths of a percent: the logistic mapping
//     P(the side to move wins) = 1 / (1 + exp(-K (value + Tempo) / 100))
// fitted on fiverow's own games (bench/texel_fit.cpp with --judge), for the
// weights it names. It is worked out with the four operations of doubles and
// exact scaling by powers of two, not the library's exp, so that every build
// (native, Windows, WebAssembly) gives the same tenth.
#pragma once

#include <cstdint>

#include "engine/Side.h"
#include "play/Weights.h"

namespace fiverow {

struct ChanceMapping {
    double K = 0;
    double Tempo = 0;
    Weights FittedFor; // the evaluation's weights the fit was made with
};

// build/fiverow_texel_fit --games 1000 --nodes 3000 --judge 10000 --jobs 8
constexpr ChanceMapping FittedChance{0.41912, -27.2, Weights{}};

// The chance, 0 to 1000 tenths of a percent, that x wins the position whose
// side to move has value (a value beyond a win's bound counts as that win).
int32_t XChance(int32_t value, Side toMove, const ChanceMapping& mapping = FittedChance);

// exp(x) by range reduction and a series, the same on every build; within a
// few units of the last place of the library's for |x| up to 700.
double SameExp(double x);

} // namespace fiverow
