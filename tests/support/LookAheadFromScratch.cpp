/*
 * Plays one line of greedy replies by recursion, with a fresh board and a fresh judge at each ply.
 * Line places the given point, asks a judge for the other side's best move, and passes that move
 * on as the next point, until the depth runs out or a five stands.
 */
#include "support/LookAheadFromScratch.h"

#include "engine/UJudge.h"

namespace fiverow {

namespace {
MoveRecord Line(const TBoardCells& cells, Side side, const MoveRecord& best, BoardPoint point,
                int32_t depth, int32_t ply, platform::RandomSource& random,
                SearchObserver* observer) {
    // Depth is tested before the winner, so a five made by the last stone ends the line through
    // LineEnd with best, not through Five.
    if (depth <= 0) {
        if (observer) observer->LineEnd(ply, best);
        return best;
    }
    const cGameArray board = cGameArray::CreateFrom(cells, side);
    if (board.Winner() != 'n') {
        // The marker follows the parity of the depth left, not the colour. From depth 4, a five by
        // the first stone is seen at depth 3 and sets Attack; one by the reply is seen at depth 2
        // and sets Defence.
        MoveRecord result;
        if (depth % 2 == 0)
            result.Defence = WinMarker;
        else
            result.Attack = WinMarker;
        if (observer) observer->Five(ply, *SideOfSymbol(board.Winner()));
        return result;
    }
    // A taken point leaves the cells as they are, but the turn still passes and a ply is used up.
    const bool placed = board.IsFree(point);
    if (observer) observer->Ply(ply + 1, side, point, placed);
    TBoardCells next = cells;
    if (placed) next.At(point.X, point.Y) = Symbol(side);
    const cJudge reply(next, ~side, random);
    return Line(next, ~side, reply.Best, {reply.Best.X, reply.Best.Y}, depth - 1, ply + 1, random,
                observer);
}
} // namespace

MoveRecord LookAheadFromScratch(const TBoardCells& cells, Side side, BoardPoint point,
                                int32_t depth, platform::RandomSource& random,
                                SearchObserver* observer) {
    // This judge sees the cells before point is played; its Best is returned only when depth is 0
    // or less.
    const cJudge judge(cells, side, random);
    return Line(cells, side, judge.Best, point, depth, 0, random, observer);
}

} // namespace fiverow
