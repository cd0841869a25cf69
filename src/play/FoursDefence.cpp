/*
 * Collects the cells on which the side to move may stop a line of fours: the line's own cells, and
 * the empty cells of the rows of five through them that could still give that side a four.
 */
#include "play/FoursDefence.h"

namespace fiverow {

ZoneCells FoursDefence(const ThreatBoard& board, const FoursLine& line) {
    const Side me = board.ToMove(), opp = ~me;
    ZoneCells onLine, cells;
    for (int i = 0; i < line.Count; ++i) onLine.set(line.At[i]);
    using Cell = ThreatBoard::Cell;
    for (int i = 0; i < line.Count; ++i) {
        const Cell r = line.At[i];
        cells.set(r);
        for (const int step : ThreatBoard::Steps)
            for (int start = -4; start <= 0; ++start) {
                int own = 0;
                bool open = true;
                for (int k = 0; k < 5 && open; ++k) {
                    const auto c = static_cast<Cell>(r + (start + k) * step);
                    if (!board.OnBoard(c) || board.HoldsStoneOf(c, opp)) open = false;
                    // A cell of the line counts once, stone or not. As r is on the line, an open
                    // row has one already and needs two more.
                    own += board.HoldsStoneOf(c, me) || onLine.test(c);
                }
                if (!open || own < 3) continue;
                for (int k = 0; k < 5; ++k) {
                    const auto c = static_cast<Cell>(r + (start + k) * step);
                    if (board.IsEmpty(c)) cells.set(c);
                }
            }
    }
    return cells;
}

} // namespace fiverow
