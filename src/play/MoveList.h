// The moves a node of the strong level's search tries, best first. Where the
// opponent threatens, only the answers are tried: against his five point,
// that point; against a point where he would make an open four or two fours
// (his open three, say), the points where a stone of his would make a four
// (among them every point that stops the threat) and the side's own fours
// and fives; against a win by fours he would have were the side to pass,
// the cells that may stop it (FoursDefence.h), the points where his stone
// would make a four, and the side's own fours and fives. Elsewhere, every
// free point within two of a stone. Under renju black's forbidden points
// are never listed. The order:
// the table's move, then by what a stone makes there for the side and what
// it takes from the opponent (the threats, then the points' worths to both
// sides, or the learned order of their classes where there is one), then
// the killer moves and the history.
#pragma once

#include <array>
#include <cstdint>

#include "play/LeafFours.h"
#include "play/LearnedValues.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

// What the search learns of good moves as it goes: two killer moves a ply
// (moves that cut off a sibling's search) and a history score a side and cell.
struct MoveHistory {
    static constexpr int MaxPly = 64;
    std::array<std::array<ThreatBoard::Cell, 2>, MaxPly> Killers;
    std::array<std::array<int32_t, ThreatBoard::Cells>, 2> History{};
    MoveHistory() {
        for (auto& k : Killers) k = {ThreatBoard::NoCell, ThreatBoard::NoCell};
    }
    void Cut(Side side, ThreatBoard::Cell move, int32_t ply, int32_t depth);
};

class MoveList {
public:
    using Cell = ThreatBoard::Cell;
    struct Scored {
        Cell Move;
        int32_t Score;
    };
    enum class Kind { All, Answers };

    // against: the opponent's win by fours were the side to pass (none
    // where empty or not given); values: the learned order of the points'
    // classes (none: their worths).
    MoveList(const ThreatBoard& board, const MoveHistory& history, Cell tableMove, int32_t ply,
             const FoursLine* against = nullptr, const LearnedValues* values = nullptr);

    int32_t Size() const { return Count; }
    // The move at i in the order; the moves are put in order as far as they
    // are asked for, as a cut-off often comes after the first few.
    Cell operator[](int32_t i);
    // Kind::Answers: the opponent threatened and only answers are listed.
    Kind Of() const { return Listed; }
    // Whether the move at i makes no threat of the side and stops none of the opponent's.
    bool Quiet(const ThreatBoard& board, int32_t i) const;

private:
    std::array<Scored, MaxBoardSize * MaxBoardSize> Moves;
    int32_t Count = 0;
    int32_t Ordered = 0; // the moves in their place
    Kind Listed = Kind::All;
};

} // namespace fiverow
