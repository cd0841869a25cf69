/*
 * Keeps the cells, both sides' packed lines, the stone masks, the count and the five flag in step
 * while stones are played and taken back. Each Play needs a TakeBack with the same point and the
 * character Play returned, last play first.
 */
#include "engine/SearchBoard.h"

#include <cstdlib>

#include "engine/Checks.h"
#include "engine/PatternTable.h"

namespace fiverow {

// Grid is declared first and so is built first; Count and Five read it.
SearchBoard::SearchBoard(const TBoardCells& cells)
    : Grid(cGameArray::CreateFrom(cells, Side::X)), Lines{PackedLines(cells, Side::X),
                                                          PackedLines(cells, Side::O)},
      StoneMask(StoneRows(cells)), Count(Grid.CountStones('a')), Five(Grid.Winner() != 'n') {}

char SearchBoard::Play(BoardPoint point, Side side) {
    const char was = Grid.Cells.At(point.X, point.Y);
    Grid.Cells.At(point.X, point.Y) = Symbol(side);
    Lines[Index(side)].PlaceOnFree(point, StateOwn);
    // The same stone is own in one side's lines and other in the opposite side's.
    Lines[Index(~side)].PlaceOnFree(point, StateOther);
    StoneMask[point.Y - 1] |= 1u << (point.X - 1);
    ++Count;
    Five = Grid.FiveThrough(point); // the board before held none
    if constexpr (Checks)
        if (!Consistent()) std::abort();
    return was;
}

void SearchBoard::TakeBack(BoardPoint point, char was) {
    Grid.Cells.At(point.X, point.Y) = was;
    for (PackedLines& lines : Lines) lines.TakeOff(point);
    StoneMask[point.Y - 1] &= ~(1u << (point.X - 1));
    --Count;
    Five = false; // stones are played only on boards without five
    if constexpr (Checks)
        if (!Consistent()) std::abort();
}

// Rebuilds everything from the cells, far dearer than the update it checks, so Play and TakeBack
// call it only when Checks is on.
bool SearchBoard::Consistent() const {
    const SearchBoard rebuilt(Grid.Cells);
    return Lines == rebuilt.Lines && StoneMask == rebuilt.StoneMask && Count == rebuilt.Count &&
           Five == rebuilt.Five;
}

} // namespace fiverow
