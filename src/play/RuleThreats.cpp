#include "play/RuleThreats.h"

#include <algorithm>

namespace fiverow {

std::vector<BoardPoint> RuleThreats::FivePoints(Side side) const {
    ThreatBoard::Points points;
    Board.FivePoints(side, points);
    std::sort(points.At.begin(), points.At.begin() + points.Count);
    std::vector<BoardPoint> out;
    for (int i = 0; i < points.Count; ++i) out.push_back(ThreatBoard::PointOf(points.At[i]));
    return out;
}

std::optional<BoardPoint> RuleThreats::FivePoint(Side side) const {
    const std::vector<BoardPoint> points = FivePoints(side);
    if (points.empty()) return std::nullopt;
    return points.front();
}

} // namespace fiverow
