// The board of the threat solver and of every search of the levels: stones
// played and taken back one at a time, and for every free point and side
// what a stone there would make, kept up to date through the lines of the
// changed point only.
//
// For each free point and side it keeps
// - the pattern of each of its four lines (LinePattern.h), under the rule;
// - what the four make together, the point's threat (five, open four, four
//   with an open three, four, double three, open three, ...);
// - its windows: whether a row of five cells through it holds four, three
//   or two of the side's stones and nothing that blocks it, which makes the
//   point a five point, a four move, or a point whose stone can make a three.
// It counts the free points of each side and threat, keeps the five points,
// four moves and three moves of each side as lists, the number of rows that
// win on the board, the stones' hash, and, where a level hands in a table
// of worths by the four patterns, each side's sum of its points' worths.
//
// Under a rule where six in a row does not win for a side (standard for
// both, renju for x), its fives are exactly five (LinePattern.h). Under
// renju the board also tells black's forbidden points (Forbidden.h): each is
// found when asked and kept until a stone changes on a cell that its test
// read, which the recursion of its threes takes further than the point's
// own lines.
//
// Stones are taken back in the order opposite to their playing. Built with
// FIVEROW_CHECKS, after every play and take-back the board computes the
// points of the changed point's lines again from the stones and compares,
// and every 64th time the whole board (Check).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Rule.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UTypes.h"
#include "solver/LinePattern.h"
#include "solver/Zobrist.h"

namespace fiverow {

class ThreatBoard {
public:
    // Cells in a padded grid, five cells of wall around the largest board:
    // a line key reads five cells on each side of its point.
    static constexpr int Pad = 5;
    static constexpr int Width = MaxBoardSize + 2 * Pad;
    static constexpr int Cells = Width * Width;
    static constexpr int Steps[4] = {1, Width, Width + 1, Width - 1};
    // The most points a query gives: every point of the largest board.
    static constexpr int MaxPoints = MaxBoardSize * MaxBoardSize;

    using Cell = int16_t;
    static constexpr Cell NoCell = -1;
    struct Points {
        std::array<Cell, MaxPoints> At;
        int Count = 0;
    };
    // A level's worth of a free point, by the code of its four patterns (LinesCode).
    using WorthTable = std::array<int32_t, LineCodes>;
    // A learned value of a free point to its side, by the same code: as the
    // side to move's point, and as the other side's.
    struct PointValue {
        int16_t AsMover = 0;
        int16_t AsOther = 0;
        bool operator==(const PointValue&) const = default;
    };
    using ValueTable = std::array<PointValue, LineCodes>;
    struct ValueSums {
        int32_t AsMover = 0;
        int32_t AsOther = 0;
        bool operator==(const ValueSums&) const = default;
    };

    // The position of cells under rule, toMove to play; worths and values,
    // when given, must outlive the board.
    explicit ThreatBoard(const TBoardCells& cells, Rule rule = Rule::Freestyle,
                         Side toMove = Side::X, const WorthTable* worths = nullptr,
                         const ValueTable* values = nullptr);
    ~ThreatBoard();
    ThreatBoard(const ThreatBoard&) = delete;
    ThreatBoard& operator=(const ThreatBoard&) = delete;

    int32_t Size() const { return BoardSize; }
    static Cell CellOf(BoardPoint p) {
        return static_cast<Cell>((p.Y + Pad - 1) * Width + p.X + Pad - 1);
    }
    static BoardPoint PointOf(Cell c) { return {c % Width - Pad + 1, c / Width - Pad + 1}; }
    bool IsEmpty(Cell c) const { return Stone[c] == Free; }
    bool HoldsStoneOf(Cell c, Side side) const { return Stone[c] == Index(side) + 1; }
    bool OnBoard(Cell c) const { return Stone[c] != Wall; }
    // Whether c is free and within two points of a stone, in any direction.
    bool IsCandidate(Cell c) const { return Stone[c] == Free && Near[c] > 0; }
    // The cells of the board, empty or not, in scan order.
    std::span<const Cell> BoardCells() const { return {Order.data(), Order.size()}; }
    int32_t BoardCellCount() const { return BoardSize * BoardSize; }

    // A stone of side on the free cell c; the side to move is then the other.
    void Play(Cell c, Side side);
    // The side to move plays on the free cell c.
    void Play(Cell c) { Play(c, Mover); }
    // The last stone taken back (it must be on c); its side is to move again.
    void Undo(Cell c);
    void Undo();
    // The side to move passes: the other is to move, no stone changed (a
    // search's question of what the other side would do; pass again to
    // give the move back).
    void Pass() { Mover = ~Mover; }

    Rule RuleOf() const { return Played; }
    Side ToMove() const { return Mover; }
    int32_t Stones() const { return StoneTotal; }

    // Whether side may not play the free cell c: black's forbidden points
    // under renju; always false under the other rules and for white.
    bool ForbiddenFor(Side side, Cell c) const {
        return MayBeForbiddenFor(side, c) && ForbiddenAtCell(c);
    }

    // The cheap test before it: false where side's stone on c cannot be
    // forbidden, whatever the other side plays (it tells by side's own
    // stones around c).
    bool MayBeForbiddenFor(Side side, Cell c) const {
        return side == Side::X && Played == Rule::Renju && MayBeForbidden(c);
    }

    // The cells that the test of black's forbidden point at the free cell c
    // reads, each once, into out (none under the other rules): a stone
    // changed on no other cell leaves its answer as it is.
    void ForbiddenReads(Cell c, std::vector<Cell>& out) const;

    // Whether side has a row that wins under the rule.
    bool HasFive(Side side) const { return Fives[Index(side)] > 0; }
    // The points where side would complete five, each once.
    void FivePoints(Side side, Points& out) const { Collect(side, FourLevel, out); }
    // The number of them, counting up to two: 0, 1, or 2 for two or more.
    int FivePointCount(Side side) const {
        const int n = Sets[Index(side)][FourLevel].Count;
        return n < 2 ? n : 2;
    }
    // The moves that give side a five point (its fours and open fours), each once.
    void FourMoves(Side side, Points& out) const { Collect(side, ThreeLevel, out); }
    // The free points of the windows where side has two stones and nothing
    // blocks: every move that can make a three is among them.
    void TwoWindowPoints(Side side, Points& out) const { Collect(side, TwoLevel, out); }
    // The free points of the windows where side has three stones and nothing
    // blocks: a stone of the other side that stops side's open four is among them.
    void ThreeWindowPoints(Side side, Points& out) const { FourMoves(side, out); }

    // What a stone of side on the free cell c makes: in the line of
    // direction (0 to 3, as Steps), and in all four together.
    Pattern LineAt(Cell c, int direction, Side side) const {
        return PatternIn(Facts[c][direction], side);
    }
    PointThreat ThreatAt(Cell c, Side side) const { return Threat[c][Index(side)]; }
    // The windows of the free cell c for side in the line of direction.
    uint8_t WindowsAt(Cell c, int direction, Side side) const {
        return WindowsIn(Facts[c][direction], side);
    }
    // Whether a line through the free cell c holds a pattern of side at
    // least as strong as p.
    bool HasLineAtLeast(Cell c, Side side, Pattern p) const {
        for (int d = 0; d < 4; ++d)
            if (LineAt(c, d, side) >= p) return true;
        return false;
    }
    // What a stone of side on the free cell c would make, were the free cell
    // other (on a line through c, within five of it) to hold a stone of
    // otherSide: the other lines of c are as they are.
    PointThreat ThreatWith(Cell c, Side side, Cell other, Side otherSide) const;
    // Where side's stone on the free cell c makes a four (one five point) in
    // exactly one line and an open four in none: that five point.
    Cell FivePointOfFour(Cell c, Side side) const;
    // The free points where side's stone would make threat.
    int32_t Count(Side side, PointThreat threat) const {
        return Counts[Index(side)][static_cast<int>(threat)];
    }
    // The first free cell, in scan order, where side's stone makes threat.
    Cell FindThreat(Side side, PointThreat threat) const;
    // With a table of worths: a free point's worth to side, and the sum
    // over side's free points.
    int32_t WorthAt(Cell c, Side side) const { return Worth[c][Index(side)]; }
    // The code of the four patterns side's stone makes on the free cell c (LinesCode).
    int CodeAt(Cell c, Side side) const { return Codes[c][Index(side)]; }
    int32_t TotalWorth(Side side) const { return Totals[Index(side)]; }
    // With a table of values: the sums of its values over side's free points.
    const ValueSums& TotalValue(Side side) const { return ValueTotals[Index(side)]; }
    bool Valued() const { return Values != nullptr; }

    // The hash of the stones on the board: equal for equal positions however
    // they were reached.
    uint64_t Hash() const { return StonesHash; }
    // And with the side to move.
    uint64_t HashWithMover() const { return StonesHash ^ (Mover == Side::O ? MoverKey : 0); }
    // The hash of one side's stones alone.
    uint64_t SideHash(Side side) const { return SideHashes[Index(side)]; }
    // The key of a stone of side on c: the hash changes by it when the stone
    // is played or taken back.
    static uint64_t KeyOf(Cell c, Side side) { return Keys[Index(side)][c]; }

    // Whether everything kept up to date is what the stones give, the
    // forbidden points kept among it (a check for the tests and the checked
    // builds).
    bool Consistent() const;
    // The same for the points on the lines of c alone (and the near counts
    // around it): what a stone on c changes.
    bool ConsistentAround(Cell c) const;

private:
    static constexpr uint8_t Free = 0, Wall = 3;
    static constexpr uint64_t MoverKey = 0x5bd1e9955bd1e995ull;
    // The keys of the stones: those of the grid of four cells of wall, so
    // that a position hashes as it always has.
    static constexpr std::array<std::array<uint64_t, Cells>, 2> Keys = [] {
        constexpr int OldWidth = MaxBoardSize + 8;
        const auto old = zobrist::StoneKeys<OldWidth * OldWidth>();
        std::array<std::array<uint64_t, Cells>, 2> keys{};
        for (int side = 0; side < 2; ++side)
            for (int y = 1; y <= MaxBoardSize; ++y)
                for (int x = 1; x <= MaxBoardSize; ++x)
                    keys[side][(y + Pad - 1) * Width + x + Pad - 1] =
                        old[side][(y + 3) * OldWidth + x + 3];
        return keys;
    }();

    // The lists kept per side: the free points in a window of two, three or
    // four of its stones.
    enum Level { TwoLevel, ThreeLevel, FourLevel, Levels };
    struct PointSet {
        std::array<Cell, MaxPoints> Members;
        int Count = 0;
    };
    struct Move {
        Cell At;
        std::array<int16_t, 2> Fives; // the rows that won before it
    };
    struct ForbiddenCache;
    // The empty board of a size under a rule, made from its walls, and kept
    // once made for the boards of that size to begin from.
    struct Blank {};
    ThreatBoard(Blank, int32_t size, Rule rule);
    static const ThreatBoard& EmptyBoard(int32_t size, Rule rule);

    void Collect(Side side, Level level, Points& out) const;
    // The stone on c set to code, and every free point whose lines run through c updated.
    void SetStone(Cell c, uint8_t code);
    // A free point's threats, windows and worths from its lines' facts, its
    // part in the counts, lists and sums changed by the difference; and that
    // part taken out (a stone on it) and put in (the stone taken back).
    void Rescore(Cell c); // kept, not counted
    // Line d of c has the facts now: counted by the difference (inlined into
    // the loop over a stone's lines, where the board spends most of its time).
    [[gnu::always_inline]] inline void Update(Cell c, int d, LineFacts now);
    // The windows of the four lines together, from their three bits each.
    static uint8_t Folded(uint16_t windowCode) {
        return static_cast<uint8_t>(
            (windowCode | windowCode >> 3 | windowCode >> 6 | windowCode >> 9) & 7);
    }
    void Remove(Cell c);
    void Add(Cell c);
    void Join(int side, int level, Cell c);
    void Leave(int side, int level, Cell c);
    // The rows of side that win on the board, counted from scratch.
    int CountFives(Side side) const;
    // The checks of Consistent: one cell's own, and the board's totals.
    bool CellConsistent(Cell c) const;
    bool NearConsistent(Cell c) const;
    bool TotalsConsistent() const;
    // The checked builds' check after the stone on c changed (the program
    // stops where it fails), the whole board every FullCheckEvery times.
    static constexpr uint32_t FullCheckEvery = 64;
    void Check(Cell c) const;
    mutable uint32_t Checked = 0;

    // A cheap test before the full one: a forbidden point has three black
    // stones within four cells along one line, or two along each of two.
    bool MayBeForbidden(Cell c) const;
    bool ForbiddenAtCell(Cell c) const;

    int32_t BoardSize;
    Rule Played;
    // How far along a line a stone changes what the points see: under
    // freestyle the fifth cell tells nothing (LinePattern.h).
    int Reach;
    const LineTable* Table;
    const WorthTable* Worths;
    const ValueTable* Values;
    const std::array<PointThreat, LineCodes>* Threats;
    Side Mover;
    int32_t StoneTotal = 0;
    uint64_t StonesHash = 0;
    std::array<uint64_t, 2> SideHashes{};
    std::array<int16_t, 2> Fives{};
    std::array<uint8_t, Cells> Stone;
    std::array<uint8_t, Cells> Near{};
    std::array<std::array<LineKey, 4>, Cells> LineKeys{};
    std::array<std::array<LineFacts, 4>, Cells> Facts{};
    std::array<std::array<uint16_t, 2>, Cells> Codes{}; // by side: the four patterns (LinesCode)
    std::array<std::array<uint16_t, 2>, Cells> WindowCodes{}; // and the four lines' windows, alike
    std::array<std::array<PointThreat, 2>, Cells> Threat{};
    std::array<std::array<uint8_t, 2>, Cells> Windows{};
    std::array<std::array<int32_t, 2>, Cells> Worth{};
    std::array<std::array<PointValue, 2>, Cells> Value{};
    std::array<std::array<std::array<int16_t, Cells>, Levels>, 2> SetPlace; // -1: not a member
    std::array<std::array<PointSet, Levels>, 2> Sets;
    std::array<std::array<int32_t, PointThreatCount>, 2> Counts{};
    std::array<int32_t, 2> Totals{};
    std::array<ValueSums, 2> ValueTotals{};
    std::vector<Move> History;
    std::vector<Cell> Order;
    std::unique_ptr<ForbiddenCache> Forbidden; // under renju alone
};

} // namespace fiverow
