/*
 * Finds the lowest and highest total of a heat map once, then colours a total by where its log1p
 * falls between theirs.
 */
#include "analysis/HeatScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fiverow {

HeatScale::HeatScale(const std::vector<HeatPoint>& heat) {
    for (size_t i = 0; i < heat.size(); ++i) {
        High = i == 0 ? heat[i].Total : std::max(High, heat[i].Total);
        Low = i == 0 ? heat[i].Total : std::min(Low, heat[i].Total);
    }
}

std::string HeatScale::ColourOf(int32_t total) const {
    const double low = std::log1p(static_cast<double>(Low));
    // With equal totals the span would be 0; the floor keeps the division finite, and that total
    // gets t = 0, "#ffe678".
    const double span = std::max(1e-9, std::log1p(static_cast<double>(High)) - low);
    return ColourAt((std::log1p(static_cast<double>(total)) - low) / span);
}

std::string HeatScale::ColourAt(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // At t = 0.5: 130 and 65, "#ff8241".
    const int g = static_cast<int>(std::lround(230 - 200 * t));
    const int b = static_cast<int>(std::lround(120 - 110 * t));
    char colour[16];
    std::snprintf(colour, sizeof colour, "#ff%02x%02x", g, b);
    return colour;
}

} // namespace fiverow
