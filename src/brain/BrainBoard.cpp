/*
 * Keeps the stones by owner rather than by side, so the brain's side can be worked out afresh from
 * the counts at each move. Protocol points enter through PointAt, which shifts them to the 1-based
 * cells that the other methods use. CellsFor turns owners into sides on a copy for the engine.
 */
#include "brain/BrainBoard.h"

namespace fiverow {

namespace {
constexpr char MineCell = Symbol(Side::X);
constexpr char TheirsCell = Symbol(Side::O);
} // namespace

BrainBoard::BrainBoard(int32_t size) : Cells(EmptyCells(size)) {}

std::optional<BoardPoint> BrainBoard::PointAt(int64_t column, int64_t row) const {
    // The test is made in 64 bits, before the casts. On a board of size 20, column 19 becomes X 20
    // and column 20 gives nothing.
    if (column < 0 || column >= Size() || row < 0 || row >= Size()) return std::nullopt;
    return BoardPoint{static_cast<int32_t>(column) + 1, static_cast<int32_t>(row) + 1};
}

// The point must be on the board: no range is checked here or in Set.
Owner BrainBoard::At(BoardPoint p) const {
    const char c = Cells.At(p.X, p.Y);
    return c == MineCell ? Owner::Mine : c == TheirsCell ? Owner::Theirs : Owner::None;
}

void BrainBoard::Set(BoardPoint p, Owner owner) {
    Cells.At(p.X, p.Y) = owner == Owner::Mine     ? MineCell
                         : owner == Owner::Theirs ? TheirsCell
                                                  : ' ';
}

int32_t BrainBoard::Count(Owner owner) const {
    int32_t n = 0;
    for (int32_t x = 1; x <= Size(); ++x)
        for (int32_t y = 1; y <= Size(); ++y) n += At({x, y}) == owner;
    return n;
}

Side BrainBoard::OwnSide() const {
    int32_t mine = 0, theirs = 0;
    for (int32_t x = 1; x <= Size(); ++x)
        for (int32_t y = 1; y <= Size(); ++y) {
            mine += Cells.At(x, y) == MineCell;
            theirs += Cells.At(x, y) == TheirsCell;
        }
    // Any unequal counts give O, even when the brain has more stones.
    return mine == theirs ? Side::X : Side::O;
}

TBoardCells BrainBoard::CellsFor(Side own) const {
    if (own == Side::X) return Cells;
    // For O every stone changes its symbol and empty cells stay; the board itself keeps its own
    // stones as x.
    TBoardCells cells = Cells;
    for (int32_t x = 1; x <= Size(); ++x)
        for (int32_t y = 1; y <= Size(); ++y) {
            char& c = cells.At(x, y);
            if (IsStone(c)) c = c == MineCell ? TheirsCell : MineCell;
        }
    return cells;
}

} // namespace fiverow
