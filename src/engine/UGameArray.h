// The 20 by 20 board with its two turn symbols: placing stones for the side
// to move, the five-in-a-row test, neighbourhood and counting queries, and the
// reader of the board file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/UTypes.h"

namespace fiverow {

constexpr int32_t BoardSize = 20;

// The grid of 20 columns by 20 rows, held column by column and addressed with
// 1-based column X and row Y.
struct TBoardCells {
    std::array<char, BoardSize * BoardSize> Grid{};

    char& At(int32_t x, int32_t y) { return Grid[(x - 1) * BoardSize + (y - 1)]; }
    char At(int32_t x, int32_t y) const { return Grid[(x - 1) * BoardSize + (y - 1)]; }
    bool operator==(const TBoardCells&) const = default;
};

// What the board loader tells its caller: whether all 20 rows of 20 cells
// were read, and if not, why (naming the file and the line).
struct LoadReport {
    bool Complete = false;
    std::string Message;
    // Set when the file holds 'X' or 'O': capitals are free cells, not stones.
    std::string Warning;
};

class cGameArray {
public:
    TBoardCells Cells;
    char Other;
    char ToMove;

    // A board of blanks with symbol to move.
    explicit cGameArray(char symbol);
    // A board holding a copy of cells with symbol to move.
    static cGameArray CreateFrom(const TBoardCells& cells, char symbol);

    bool PlaceStone(BoardPoint point);
    char SwapTurn();
    bool IsFree(BoardPoint point) const;
    char CellAt(int32_t x, int32_t y) const { return Cells.At(x, y); }
    char Winner() const;
    static bool InBounds(int32_t x, int32_t y) {
        return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize;
    }
    void Clear();
    void CopyCells(TBoardCells& cells) const { cells = Cells; }
    // Reads the named board file into the grid, then copies the grid out.
    LoadReport LoadFromFile(const std::string& fileName, TBoardCells& cells);
    // The same for lines already read; fileName only names them in the report.
    LoadReport LoadFromLines(const std::vector<std::string>& lines, const std::string& fileName,
                             TBoardCells& cells);
    // The neighbourhood test, one point at a time; the judges test the whole
    // board at once through the candidate rows (Candidates.h). Tests and tools.
    bool HasStoneNear(BoardPoint point, int32_t radius) const;
    // Whether the stone at point stands in five or more in a row of its symbol.
    bool FiveThrough(BoardPoint point) const;
    // Tests and tools; the judge tells an empty board from its stone rows.
    bool IsEmpty() const;
    int32_t CountStones(char selector) const;
};

// The board's rows as the board file writes them: '-' for a blank.
std::vector<std::string> BoardRows(const TBoardCells& cells);

} // namespace fiverow
