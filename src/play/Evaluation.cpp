#include "play/Evaluation.h"

#include <algorithm>

namespace fiverow {

int32_t Evaluate(const PatternBoard& board, const Weights& weights) {
    const Side mover = board.ToMove();
    const int32_t own = board.TotalWorth(mover), other = board.TotalWorth(~mover);
    const int32_t value = (own * weights.MoverPercent) / 100 - other;
    return std::clamp(value, -WinBound + 1, WinBound - 1);
}

} // namespace fiverow
