// The board of the threat solver: stones played and taken back one at a time,
// and for every window of five cells in a row the stones of each side in it,
// kept up to date as the stones change. A window with four stones of a side
// and none of the other holds that side's five point; one with three and none
// of the other holds its four moves. The solver asks for these without
// looking at the whole board.
//
// Under a rule where six in a row does not win for a side (standard for both,
// renju for x), a window counts for that side only where the cells just
// beyond its ends hold none of its stones: a five made there is exactly
// five. Its five points, four moves and fives are those of such windows.
// Under renju the board also tells black's forbidden points (Forbidden.h).
#pragma once

#include <array>
#include <cstdint>

#include "engine/Rule.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "solver/Zobrist.h"

namespace fiverow {

class ThreatBoard {
public:
    // Cells in a padded grid, four cells of wall around the largest board.
    static constexpr int Width = MaxBoardSize + 8;
    static constexpr int Cells = Width * Width;
    static constexpr int Windows = Cells * 4; // a window: its first cell and a direction
    // The most points a query gives: every point of the largest board.
    static constexpr int MaxPoints = MaxBoardSize * MaxBoardSize;

    using Cell = int16_t;
    struct Points {
        std::array<Cell, MaxPoints> At;
        int Count = 0;
    };

    explicit ThreatBoard(const TBoardCells& cells, Rule rule = Rule::Freestyle);

    int32_t Size() const { return BoardSize; }
    static Cell CellOf(BoardPoint p) { return static_cast<Cell>((p.Y + 3) * Width + p.X + 3); }
    static BoardPoint PointOf(Cell c) { return {c % Width - 3, c / Width - 3}; }
    bool IsEmpty(Cell c) const { return Stone[c] == Empty; }
    bool OnBoard(Cell c) const { return Stone[c] != Wall; }

    // A stone of side on the empty cell c, and the stone on c taken back.
    void Play(Cell c, Side side);
    void Undo(Cell c);

    Rule RuleOf() const { return Played; }
    // Whether side may not play the empty cell c: black's forbidden points
    // under renju; always false under the other rules and for white.
    bool ForbiddenFor(Side side, Cell c) const {
        return side == Side::X && Played == Rule::Renju && MayBeForbidden(c) && ForbiddenAtCell(c);
    }

    // Whether side has a row that wins under the rule.
    bool HasFive(Side side) const;
    // The points where side would complete five, each once.
    void FivePoints(Side side, Points& out) const;
    // The number of them, counting up to two: 0, 1, or 2 for two or more.
    int FivePointCount(Side side) const;
    // The moves that give side a five point (its fours and open fours), each once.
    void FourMoves(Side side, Points& out) const;
    // The empty points of the windows where side has two stones and the other
    // side none: every move that can make a three is among them.
    void TwoWindowPoints(Side side, Points& out) const;
    // The empty points of the windows where side has three stones and the
    // other side none: a stone of the other side that stops side's open four
    // is among them.
    void ThreeWindowPoints(Side side, Points& out) const { FourMoves(side, out); }

    int32_t Stones() const { return StoneTotal; }
    // The hash of the stones on the board: equal for equal positions however
    // they were reached.
    uint64_t Hash() const { return StonesHash; }
    // The hash of one side's stones alone.
    uint64_t SideHash(Side side) const { return SideHashes[Index(side)]; }
    // The key of a stone of side on c: the hash changes by it when the stone
    // is played or taken back.
    static uint64_t KeyOf(Cell c, Side side) { return Keys[Index(side)][c]; }
    // The cells of the board, empty or not, in scan order.
    const std::array<Cell, MaxPoints>& BoardCells() const { return Order; }
    int32_t BoardCellCount() const { return BoardSize * BoardSize; }

private:
    static constexpr uint8_t Empty = 0, Wall = 3;
    static constexpr int Steps[4] = {1, Width, Width + 1, Width - 1};
    static constexpr std::array<std::array<uint64_t, Cells>, 2> Keys = zobrist::StoneKeys<Cells>();
    // The sets of windows kept per side: two, three or four of its stones and
    // none of the other's.
    enum Level { Two, Three, Four, Levels };

    struct WindowSet {
        std::array<int16_t, Windows> Members;
        std::array<int16_t, Windows> Place; // -1: not a member
        int Count = 0;
    };

    // The windows of a board size: for every cell, the windows on the board
    // that hold it (up to 20), made once for each size and shared.
    struct Geometry {
        std::array<uint8_t, Cells> Count{};
        std::array<std::array<int16_t, 20>, Cells> Of{};
    };
    static const Geometry& GeometryOf(int32_t size);

    void Change(Cell c, Side side, int delta);
    void Apply(int window, uint8_t changed, uint8_t members);
    void Collect(Side side, Level level, Points& out) const;
    // Whether a window counts for side under the rule.
    bool Counts(int window, int side) const {
        if (!Exact[side]) return true;
        const int start = window / 4, step = Steps[window % 4];
        const uint8_t own = static_cast<uint8_t>(side + 1);
        return Stone[start - step] != own && Stone[start + 5 * step] != own;
    }

    // A cheap test before the full one: a forbidden point has three black
    // stones within four cells along one line, or two along each of two.
    bool MayBeForbidden(Cell c) const;
    bool ForbiddenAtCell(Cell c) const;

    int32_t BoardSize;
    Rule Played;
    std::array<bool, 2> Exact{}; // six in a row does not win for the side
    const Geometry* Shape;
    int32_t StoneTotal = 0;
    uint64_t StonesHash = 0;
    std::array<uint64_t, 2> SideHashes{};
    std::array<uint8_t, Cells> Stone;
    std::array<std::array<uint8_t, Windows>, 2> Count{};
    std::array<std::array<WindowSet, Levels>, 2> Sets;
    std::array<uint8_t, Windows> Member{}; // bit side * Levels + level
    std::array<int, 2> Fives{};
    std::array<Cell, MaxPoints> Order;
    mutable std::array<uint32_t, Cells> Seen{};
    mutable uint32_t Stamp = 0;
    mutable TBoardCells Mirror; // under renju, the stones as the forbidden points' cells
};

} // namespace fiverow
