// The board of a search: the cells, the lines seen by each side, the stone
// rows and whether it holds five in a row. The look-ahead plays a stone and
// takes it back on this one board, and all of it follows both ways; nothing is
// copied for a ply.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Candidates.h"
#include "engine/PackedLines.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"

namespace fiverow {

class SearchBoard {
public:
    explicit SearchBoard(const TBoardCells& cells);

    const cGameArray& Board() const { return Grid; }
    int32_t Size() const { return Grid.Size(); }
    // The lines seen by side: its stones are StateOwn.
    const PackedLines& LinesFor(Side side) const { return Lines[Index(side)]; }
    const CandidateRows& Stones() const { return StoneMask; }
    int32_t StoneCount() const { return Count; }
    // The board holds five in a row: no stone is played on it.
    bool HoldsFive() const { return Five; }
    bool IsFree(BoardPoint point) const { return Grid.IsFree(point); }

    // Side's stone onto a free point of a board without five; returns the
    // character the free cell held (a free cell need not be blank).
    char Play(BoardPoint point, Side side);
    // The stone of the last play, at point, taken back: the cell holds was again.
    void TakeBack(BoardPoint point, char was);

    // Whether the lines, stone rows, count and five are those rebuilt from the cells.
    bool Consistent() const;

private:
    cGameArray Grid;
    std::array<PackedLines, 2> Lines; // seen by x, seen by o
    CandidateRows StoneMask;
    int32_t Count;
    bool Five;
};

} // namespace fiverow
