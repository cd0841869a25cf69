#include "play/Evaluation.h"

#include <algorithm>

namespace fiverow {

ThreatBoard::WorthTable PointWorths(const Weights& weights) {
    ThreatBoard::WorthTable worths{};
    const auto& threats = ThreatsByCode();
    for (int code = 0; code < LineCodes; ++code) {
        const Pattern lines[4] = {
            static_cast<Pattern>(code & 7), static_cast<Pattern>((code >> 3) & 7),
            static_cast<Pattern>((code >> 6) & 7), static_cast<Pattern>((code >> 9) & 7)};
        worths[code] = PointWorth(weights, lines, threats[code]);
    }
    return worths;
}

int32_t Evaluate(const ThreatBoard& board, const Weights& weights, const LearnedValues* values) {
    const Side mover = board.ToMove();
    if (values) {
        const int32_t value =
            (board.TotalValue(mover).AsMover + board.TotalValue(~mover).AsOther + values->Tempo) /
            ValueScale;
        return std::clamp(value, -WinBound + 1, WinBound - 1);
    }
    const int32_t own = board.TotalWorth(mover), other = board.TotalWorth(~mover);
    const int32_t value = (own * weights.MoverPercent) / 100 - other;
    return std::clamp(value, -WinBound + 1, WinBound - 1);
}

} // namespace fiverow
