// The work of a decision, counted: the points valued by the greedy analyses
// and the plies played along the lines. Their sum is the decision's nodes.
#pragma once

#include <cstdint>

namespace fiverow {

struct SearchCounts {
    int64_t Valued = 0;
    int64_t Plies = 0;
    int64_t Nodes() const { return Valued + Plies; }
    SearchCounts& operator+=(const SearchCounts& other) {
        Valued += other.Valued;
        Plies += other.Plies;
        return *this;
    }
    bool operator==(const SearchCounts&) const = default;
};

} // namespace fiverow
