#include "solver/ThreatMap.h"

#include <algorithm>
#include <memory>

#include "solver/ThreatBoard.h"

namespace fiverow {

namespace {
std::vector<BoardPoint> PointsOf(const ThreatBoard::Points& points) {
    std::vector<BoardPoint> out;
    for (int i = 0; i < points.Count; ++i) out.push_back(ThreatBoard::PointOf(points.At[i]));
    // In scan order, row by row, whatever order the board keeps its windows in.
    std::sort(out.begin(), out.end(),
              [](BoardPoint a, BoardPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    return out;
}
} // namespace

ThreatMap MapThreats(const TBoardCells& cells, Side toMove, Rule rule) {
    ThreatMap map;
    {
        // The board is large (its windows): kept off the stack, as the solver's.
        const auto board = std::make_unique<ThreatBoard>(cells, rule);
        const auto points = std::make_unique<ThreatBoard::Points>();
        for (const Side side : {Side::X, Side::O}) {
            const size_t at = side == Side::X ? 0 : 1;
            board->FivePoints(side, *points);
            map.Fives[at] = PointsOf(*points);
            board->FourMoves(side, *points);
            map.Fours[at] = PointsOf(*points);
        }
    }
    // A board with a five is over: nobody moves on it.
    if (WinnerUnder(cells, rule)) return map;
    map.Win = ProvenWin(cells, toMove, rule);
    map.Threat = ProvenWin(cells, ~toMove, rule);
    return map;
}

} // namespace fiverow
