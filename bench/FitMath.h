// The numerical steps the bench's fitting tools share: a golden-section
// search of a one-dimensional minimum, and the Adam step of gradient
// descent, each deterministic, so that a fit prints the same on every build.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace fiverow {

// The minimum of f on [low, high] by golden-section search.
template <typename F> double Golden(double low, double high, F f) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 80; ++i) {
        const double a = high - ratio * (high - low), b = low + ratio * (high - low);
        if (f(a) < f(b))
            high = b;
        else
            low = a;
    }
    return (low + high) / 2;
}

// Adam's moving averages of each parameter's gradient and its square.
class Adam {
public:
    explicit Adam(size_t parameters) : Mean(parameters, 0), Square(parameters, 0) {}
    // Parameter i moved against gradient at step (from 1), by rate.
    void Step(int step, size_t i, double gradient, double rate, double& parameter) {
        constexpr double Beta1 = 0.9, Beta2 = 0.999;
        Mean[i] = Beta1 * Mean[i] + (1 - Beta1) * gradient;
        Square[i] = Beta2 * Square[i] + (1 - Beta2) * gradient * gradient;
        const double mh = Mean[i] / (1 - std::pow(Beta1, step));
        const double sh = Square[i] / (1 - std::pow(Beta2, step));
        parameter -= rate * mh / (std::sqrt(sh) + 1e-12);
    }

private:
    std::vector<double> Mean, Square;
};

} // namespace fiverow
