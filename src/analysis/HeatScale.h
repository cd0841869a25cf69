// The colours of the heat map over the candidate points: yellow for the
// lowest greedy total, red for the highest, on a logarithmic scale. The
// picture and the JSON document (which the page draws from) take them here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Explanation.h"

namespace fiverow {

class HeatScale {
public:
    explicit HeatScale(const std::vector<HeatPoint>& heat);

    int32_t Lowest() const { return Low; }
    int32_t Highest() const { return High; }
    // The colour of a total, "#rrggbb".
    std::string ColourOf(int32_t total) const;
    // The colour at t from 0 (lowest) to 1 (highest).
    static std::string ColourAt(double t);

private:
    int32_t Low = 0;
    int32_t High = 0;
};

} // namespace fiverow
