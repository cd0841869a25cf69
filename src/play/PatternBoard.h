// The strong level's board: stones played and taken back one at a time, the
// side to move, and for every free point and side what a stone there would
// make in each of its four lines (LinePattern.h), with the point's threat
// and worth kept up to date as stones change. The sums of the worths and the
// number of points of each threat are kept per side, so that a position's
// value and its threats are read without looking at the whole board.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "play/LinePattern.h"
#include "play/Weights.h"

namespace fiverow {

class PatternBoard {
public:
    // Cells in a padded grid, four cells of wall around the largest board:
    // the cells of the threat board, so that both hash alike.
    static constexpr int Width = MaxBoardSize + 8;
    static constexpr int Cells = Width * Width;
    static constexpr int Steps[4] = {1, Width, Width + 1, Width - 1};
    using Cell = int16_t;
    static constexpr Cell NoCell = -1;

    // The position of cells, toMove to play, its points worth as weights
    // weigh them.
    PatternBoard(const TBoardCells& cells, Side toMove, const Weights& weights = {});

    int32_t Size() const { return BoardSize; }
    static Cell CellOf(BoardPoint p) { return static_cast<Cell>((p.Y + 3) * Width + p.X + 3); }
    static BoardPoint PointOf(Cell c) { return {c % Width - 3, c / Width - 3}; }
    bool IsEmpty(Cell c) const { return Stone[c] == Free; }
    // Whether c is free and within two points of a stone, in any direction.
    bool IsCandidate(Cell c) const { return Stone[c] == Free && Near[c] > 0; }
    // The board's cells in scan order.
    const std::vector<Cell>& BoardCells() const { return Order; }

    Side ToMove() const { return Mover; }
    int32_t Stones() const { return StoneCount; }
    // The side to move plays on the free cell c; the last stone is taken back.
    void Play(Cell c);
    void Undo();

    // The stones and the side to move, hashed.
    uint64_t Hash() const { return StonesHash ^ (Mover == Side::O ? MoverKey : 0); }

    Pattern LineAt(Cell c, int direction, Side side) const {
        return Lines[c][direction][Index(side)];
    }
    PointThreat ThreatAt(Cell c, Side side) const { return Threat[c][Index(side)]; }
    int32_t WorthAt(Cell c, Side side) const { return Worth[c][Index(side)]; }
    // The free points where side's stone would make threat.
    int32_t Count(Side side, PointThreat threat) const {
        return Counts[Index(side)][static_cast<int>(threat)];
    }
    // The sum of the worths of side's free points.
    int32_t TotalWorth(Side side) const { return Totals[Index(side)]; }
    // The first free cell, in scan order, where side's stone makes threat.
    Cell FindThreat(Side side, PointThreat threat) const;
    // Whether a line through the free cell c holds a pattern of side at
    // least as strong as p.
    bool HasLineAtLeast(Cell c, Side side, Pattern p) const {
        for (int d = 0; d < 4; ++d)
            if (Lines[c][d][Index(side)] >= p) return true;
        return false;
    }

    // Whether what is kept up to date is what the stones give (a check for
    // the tests and the checked builds).
    bool Consistent() const;

private:
    static constexpr uint8_t Free = 0, Wall = 3;
    static constexpr uint64_t MoverKey = 0x5bd1e9955bd1e995ull;

    void Place(Cell c, Side side);
    void SetStone(Cell c, uint8_t code);
    // The patterns of the free cell c in direction d, then its threat and worth.
    void Refresh(Cell c, int d);
    void Rescore(Cell c);
    void Remove(Cell c); // c's threat and worth out of the sums
    void Add(Cell c);

    // The four patterns of a point's lines in one number, and what they make.
    static constexpr int LineCodes = 1 << 12;
    static_assert(PatternCount <= 8);
    static int LinesCode(Pattern a, Pattern b, Pattern c, Pattern d) {
        return static_cast<int>(a) | static_cast<int>(b) << 3 | static_cast<int>(c) << 6 |
               static_cast<int>(d) << 9;
    }
    struct Scored {
        PointThreat Threat = PointThreat::None;
        int32_t Worth = 0;
    };

    Weights Weigh;
    std::array<Scored, LineCodes> Scores{};
    int32_t BoardSize;
    Side Mover;
    uint64_t StonesHash = 0;
    int32_t StoneCount = 0;
    std::array<uint8_t, Cells> Stone{};
    std::array<uint8_t, Cells> Near{};
    std::array<std::array<LineKey, 4>, Cells> Keys{};
    std::array<std::array<std::array<Pattern, 2>, 4>, Cells> Lines{};
    std::array<std::array<PointThreat, 2>, Cells> Threat{};
    std::array<std::array<int32_t, 2>, Cells> Worth{};
    std::array<std::array<int32_t, PointThreatCount>, 2> Counts{};
    std::array<int32_t, 2> Totals{};
    std::vector<Cell> History;
    std::vector<Cell> Order;
};

} // namespace fiverow
