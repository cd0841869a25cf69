// The board with its two turn symbols: placing stones for the side to move,
// the five-in-a-row test, neighbourhood and counting queries, and the reader
// of the board file. The board file's board is 20 by 20; the brain also plays
// on square boards from 5 by 5 to 22 by 22, by the same rules with 20 read as
// the board's size.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Side.h"
#include "engine/UTypes.h"
#include "platform/Result.h"

namespace fiverow {

constexpr int32_t BoardSize = 20;    // the board file's board, and every board's default
constexpr int32_t MinBoardSize = 5;  // the smallest board that holds a five
constexpr int32_t MaxBoardSize = 22; // the largest board played

// The grid of Size columns by Size rows, held column by column in room for the
// largest board and addressed with 1-based column X and row Y. Cells beyond
// Size are never on the board; they hold blanks.
struct TBoardCells {
    std::array<char, MaxBoardSize * MaxBoardSize> Grid{};
    int32_t Size = BoardSize;

    char& At(int32_t x, int32_t y) { return Grid[(x - 1) * MaxBoardSize + (y - 1)]; }
    char At(int32_t x, int32_t y) const { return Grid[(x - 1) * MaxBoardSize + (y - 1)]; }
    bool operator==(const TBoardCells&) const = default;
};

// A board of size by size with no stone on it.
TBoardCells EmptyCells(int32_t size = BoardSize);

// What the board loader tells its caller besides the cells, when all 20 rows
// of 20 cells were read; when not, its Result says why, naming the file and
// the line.
struct BoardLoaded {
    // At most one line for each thing read that may not be what was meant:
    // capitals, which are free cells and not stones, and rows longer than
    // the board, whose further characters are ignored.
    std::vector<std::string> Warnings;
};

class cGameArray {
public:
    TBoardCells Cells;
    Side Other;
    Side ToMove;

    // A board of blanks, size by size, with toMove to move.
    explicit cGameArray(Side toMove, int32_t size = BoardSize);
    // A board holding a copy of cells with toMove to move.
    static cGameArray CreateFrom(const TBoardCells& cells, Side toMove);

    bool PlaceStone(BoardPoint point);
    Side SwapTurn();
    bool IsFree(BoardPoint point) const;
    char CellAt(int32_t x, int32_t y) const { return Cells.At(x, y); }
    char Winner() const;
    int32_t Size() const { return Cells.Size; }
    bool InBounds(int32_t x, int32_t y) const {
        return x >= 1 && x <= Cells.Size && y >= 1 && y <= Cells.Size;
    }
    void Clear();
    void CopyCells(TBoardCells& cells) const { cells = Cells; }
    // Reads the named board file (20 by 20) into the grid, then copies the grid out.
    Result<BoardLoaded> LoadFromFile(const std::string& fileName, TBoardCells& cells);
    // The same for lines already read; fileName only names them in the report.
    // Position files also hold boards of other sizes, read by the same rules.
    Result<BoardLoaded> LoadFromLines(const std::vector<std::string>& lines,
                                      const std::string& fileName, TBoardCells& cells,
                                      int32_t size = BoardSize);
    // The neighbourhood test, one point at a time; the judges test the whole
    // board at once through the candidate rows (Candidates.h). Tests and tools.
    bool HasStoneNear(BoardPoint point, int32_t radius) const;
    // Whether the stone at point stands in five or more in a row of its symbol.
    bool FiveThrough(BoardPoint point) const;
    // Tests and tools; the judge tells an empty board from its stone rows.
    bool IsEmpty() const;
    int32_t CountStones(char selector) const;
};

// The side with five or more in a row on cells, as Winner() finds it, or
// nothing: what callers outside the engine ask instead of Winner()'s 'n'.
std::optional<Side> FiveOwner(const TBoardCells& cells);

// The stones on cells, of both sides.
int32_t StoneCount(const TBoardCells& cells);

// The board's rows as the board file writes them: '-' for a blank.
std::vector<std::string> BoardRows(const TBoardCells& cells);

} // namespace fiverow
