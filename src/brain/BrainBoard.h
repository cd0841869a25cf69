// The board of the brain's game: the brain's stones and the opponent's on the
// engine's cells, square from 5 by 5 to 22 by 22. The cells hold them as if
// the brain played x ('x' its own, 'o' the opponent's); the position the
// engine decides on gives each stone its side.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"

namespace fiverow {

enum class Owner : uint8_t { None, Mine, Theirs };

class BrainBoard {
public:
    explicit BrainBoard(int32_t size = BoardSize);

    int32_t Size() const { return Cells.Size; }
    // The point of the protocol's 0-based column and row, when it is on the board.
    std::optional<BoardPoint> PointAt(int64_t column, int64_t row) const;
    bool OnBoard(BoardPoint p) const {
        return p.X >= 1 && p.X <= Cells.Size && p.Y >= 1 && p.Y <= Cells.Size;
    }
    Owner At(BoardPoint p) const;
    void Set(BoardPoint p, Owner owner);
    int32_t Stones() const { return StoneCount(Cells); }
    // The stones of one owner.
    int32_t Count(Owner owner) const;
    bool IsFull() const { return Stones() == Size() * Size(); }
    // The side the brain plays: x when it moved first (the counts are equal).
    Side OwnSide() const;
    // The position with the brain's stones as own's and the opponent's as the other side's.
    TBoardCells CellsFor(Side own) const;

private:
    TBoardCells Cells;
};

} // namespace fiverow
