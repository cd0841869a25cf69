/*
 * Keeps a square grid of cell characters and the side to move, and answers questions about them.
 * Placing a stone first runs the five test and the free-cell test, and passes the turn only when
 * both allow it. Loading goes from text lines into the object's own grid and from there to the
 * caller's cells, with the first fault or the warnings in the result. FiveOwner and StoneCount
 * wrap bare cells in a temporary board to reuse its tests.
 */
#include "engine/UGameArray.h"

#include <algorithm>

#include "platform/TextFile.h"

namespace fiverow {

namespace {
// The directions of the five-in-a-row test, in the order it tries them.
constexpr int32_t FiveSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
} // namespace

// Blanks the whole room, beyond size too, because comparing two TBoardCells compares every cell of
// Grid.
TBoardCells EmptyCells(int32_t size) {
    TBoardCells cells;
    cells.Grid.fill(' ');
    cells.Size = size;
    return cells;
}

cGameArray::cGameArray(Side toMove, int32_t size) : Other(~toMove), ToMove(toMove) {
    Cells.Size = size;
    Clear();
}

cGameArray cGameArray::CreateFrom(const TBoardCells& cells, Side toMove) {
    cGameArray board(toMove);
    board.Cells = cells;
    return board;
}

// A refused stone leaves both the grid and the turn as they were.
bool cGameArray::PlaceStone(BoardPoint point) {
    if (Winner() != 'n') return false; // 'x' or 'o' has five in a row
    if (!IsFree(point)) return false;
    Cells.At(point.X, point.Y) = Symbol(ToMove);
    SwapTurn();
    return true;
}

// Returns the side that was to move before the call: with x to move it returns x and leaves o to
// move.
Side cGameArray::SwapTurn() {
    ToMove = Other;
    Other = ~ToMove;
    return Other;
}

// The bounds test must come first, since CellAt does not check its indices. Any character that is
// not a stone counts as free, not just a blank.
bool cGameArray::IsFree(BoardPoint point) const {
    return InBounds(point.X, point.Y) && !IsStone(CellAt(point.X, point.Y));
}

char cGameArray::Winner() const {
    // A five of a symbol can only begin at a cell holding that symbol, so each
    // start cell tries only its own symbol; the order of start cells decides.
    const int32_t n = Cells.Size;
    for (int32_t y = 1; y <= n; ++y) {
        for (int32_t x = 1; x <= n; ++x) {
            const char symbol = CellAt(x, y);
            if (!IsStone(symbol)) continue;
            // The steps lead right, down, down-right and up-right, so each five is found from one
            // end only. A rising five from (2,9) to (6,5) is found in row 9, after a level five in
            // row 7. Six or more in a row also pass, as the count stops at five.
            for (const auto& step : FiveSteps) {
                int32_t count = 0;
                for (int32_t m = 0; m < 5; ++m) {
                    const int32_t cx = x + m * step[0];
                    const int32_t cy = y + m * step[1];
                    if (!InBounds(cx, cy) || CellAt(cx, cy) != symbol) break;
                    ++count;
                }
                if (count == 5) return symbol;
            }
        }
    }
    return 'n';
}

void cGameArray::Clear() {
    Cells.Grid.fill(' ');
}

Result<BoardLoaded> cGameArray::LoadFromFile(const std::string& fileName, TBoardCells& cells) {
    const Result<std::vector<std::string>> read = platform::ReadTextLines(fileName);
    if (!read) {
        // The caller still gets cells on a failed read: the grid as it stood before the call.
        CopyCells(cells);
        return Result<BoardLoaded>::Failure(fileName + ": " + read.Error());
    }
    return LoadFromLines(*read, fileName, cells);
}

// The grid is not blanked first, so cells that are not reached keep what they held. The turn is
// left alone.
Result<BoardLoaded> cGameArray::LoadFromLines(const std::vector<std::string>& lines,
                                              const std::string& fileName, TBoardCells& cells,
                                              int32_t size) {
    struct {
        bool Complete;
        std::string Message;
        std::string Capitals;
        std::string LongRow;
    } report{true, {}, {}, {}};
    Cells.Size = size; // the board file's board is 20 by 20
    const std::string n = std::to_string(size);
    // Only the first fault is kept. Storing it also drops the warnings, which a failure does not
    // return.
    auto fail = [&](size_t line, const std::string& why) {
        if (report.Complete)
            report = {false, fileName + ": line " + std::to_string(line) + ": " + why, {}, {}};
    };
    int32_t rows = 0;
    bool ended = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Empty lines after the last row are accepted; the first one with characters fails the
        // load.
        if (i >= static_cast<size_t>(size)) {
            // The grid has no row for it: never written, but a board larger
            // than this engine plays is not complete.
            if (!line.empty())
                fail(i + 1, "a row after the " + n + "th holds characters; only " + n + " by " + n +
                                " is played");
            if (!report.Complete) break;
            continue;
        }
        const int32_t y = static_cast<int32_t>(i) + 1;
        rows = y;
        for (int32_t x = 1; x <= size; ++x) {
            // With 18 characters on a board of 20, cells 1 to 18 are already stored when x = 19
            // stops the load.
            if (line.size() < static_cast<size_t>(x)) {
                fail(i + 1, "the row has " + std::to_string(line.size()) +
                                (line.size() == 1 ? " character; " : " characters; ") + n +
                                " are needed");
                ended = true;
                break;
            }
            const char c = line[x - 1];
            Cells.At(x, y) = c == '-' ? ' ' : c;
            if ((c == 'X' || c == 'O') && report.Capitals.empty())
                report.Capitals = fileName + ": line " + std::to_string(i + 1) +
                                  ": 'X' and 'O' (capitals) are free cells, not stones";
        }
        if (ended) break;
        if (line.size() > static_cast<size_t>(size) && report.LongRow.empty())
            report.LongRow = fileName + ": line " + std::to_string(i + 1) + ": the row has " +
                             std::to_string(line.size()) + " characters; those after the " + n +
                             "th are ignored";
    }
    if (!ended && rows < size)
        fail(lines.size() + 1,
             "the file ends after " + std::to_string(rows) + " rows; " + n + " are needed");
    // Copied out before the outcome is tested, so a failed load hands over a partly read grid.
    CopyCells(cells);
    if (!report.Complete) return Result<BoardLoaded>::Failure(report.Message);
    BoardLoaded loaded;
    for (std::string* warning : {&report.Capitals, &report.LongRow})
        if (!warning->empty()) loaded.Warnings.push_back(std::move(*warning));
    return Result<BoardLoaded>::Success(std::move(loaded));
}

// The square is clipped to the board and includes point itself: radius 2 at (1,1) covers columns
// and rows 1 to 3.
bool cGameArray::HasStoneNear(BoardPoint point, int32_t radius) const {
    const int32_t x1 = std::max(1, point.X - radius);
    const int32_t x2 = std::min(Cells.Size, point.X + radius);
    const int32_t y1 = std::max(1, point.Y - radius);
    const int32_t y2 = std::min(Cells.Size, point.Y + radius);
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y)
            if (IsStone(CellAt(x, y))) return true;
    return false;
}

// Point must be on the board. The run starts at 1 for its own stone and grows both ways: with
// stones in columns 3, 4, 6 and 7 and point in 5, it is 1 + 2 + 2 = 5.
bool cGameArray::FiveThrough(BoardPoint point) const {
    const char symbol = CellAt(point.X, point.Y);
    if (!IsStone(symbol)) return false;
    for (const auto& step : FiveSteps) {
        int32_t run = 1;
        for (int32_t sign : {1, -1}) {
            int32_t x = point.X + sign * step[0], y = point.Y + sign * step[1];
            while (InBounds(x, y) && CellAt(x, y) == symbol) {
                ++run;
                x += sign * step[0];
                y += sign * step[1];
            }
        }
        if (run >= 5) return true;
    }
    return false;
}

// The side passed in does not matter, since Winner never reads the turn. Its 'n' is no stone
// symbol and so becomes nothing.
std::optional<Side> FiveOwner(const TBoardCells& cells) {
    return SideOfSymbol(cGameArray::CreateFrom(cells, Side::X).Winner());
}

int32_t StoneCount(const TBoardCells& cells) {
    return cGameArray::CreateFrom(cells, Side::X).CountStones('a');
}

bool cGameArray::IsEmpty() const {
    return CountStones('a') == 0;
}

// Selector 'a' counts the stones of both sides; any other character counts the cells equal to it.
int32_t cGameArray::CountStones(char selector) const {
    int32_t count = 0;
    for (int32_t x = 1; x <= Cells.Size; ++x) {
        // Columns lie MaxBoardSize apart whatever the board's size, so column 3 starts at index
        // 44.
        const char* column = &Cells.Grid[(x - 1) * MaxBoardSize];
        for (int32_t y = 0; y < Cells.Size; ++y)
            count += selector == 'a' ? IsStone(column[y]) : column[y] == selector;
    }
    return count;
}

// Undoes the loader's change of '-' to a blank; other characters come out as stored.
std::vector<std::string> BoardRows(const TBoardCells& cells) {
    std::vector<std::string> rows;
    for (int32_t y = 1; y <= cells.Size; ++y) {
        std::string row;
        for (int32_t x = 1; x <= cells.Size; ++x)
            row += cells.At(x, y) == ' ' ? '-' : cells.At(x, y);
        rows.push_back(row);
    }
    return rows;
}

} // namespace fiverow
