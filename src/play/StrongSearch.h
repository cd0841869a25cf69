// The strong level's search: iterative deepening of a principal variation
// search (alpha-beta with null windows after the first move) over the board
// of line patterns (solver/ThreatBoard.h), with the table of positions, the
// move lists of MoveList.h, late quiet moves searched shallower, and a
// forced reply searched without using up depth. A node ends the search where
// its threats decide: a five to play, two five points of the opponent, an
// open four to make. Where the opponent has a four with an open three to
// make, the side's moves are only those that may stop his win by fours were
// it to pass (LeafFours.h, FoursDefence.h), if he has one; and at a leaf
// where the side to move has a four with an open three to make, its win by
// fours is searched before the position is valued.
#pragma once

#include <cstdint>
#include <vector>

#include "play/Deadline.h"
#include "play/LearnedValues.h"
#include "play/MoveList.h"
#include "play/SearchProgress.h"
#include "play/SearchTable.h"
#include "play/Weights.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

class StrongSearch {
public:
    using Cell = ThreatBoard::Cell;
    static constexpr int32_t MaxDepth = 40;

    struct Result {
        Cell Best = ThreatBoard::NoCell;
        int32_t Value = 0;
        int32_t Depth = 0; // the last depth finished
        uint64_t Nodes = 0;
        std::vector<Cell> Line; // the expected line, the best move first
    };

    // board is played on and restored; nodes: a budget (0 none); values:
    // the learned values that value its positions (board made with their
    // table), or none, the weights then.
    StrongSearch(ThreatBoard& board, SearchTable& table, Deadline& deadline, const Weights& weights,
                 uint64_t nodes = 0, const LearnedValues* values = nullptr);

    // The best of moves (none empty) for the side to move, searched to
    // depth (or as deep as the deadline lets, up to MaxDepth, when 0).
    Result Run(const std::vector<Cell>& moves, int32_t depth);
    // Told each depth Run finishes (nullptr: nobody).
    void Tell(ProgressListener* listener) { Listener = listener; }
    // A helper of a search on several threads (SearchThreads.h), the index-th
    // from 1: it may stop before its first depth ends, and every other one
    // begins a depth ahead, so that the threads search apart.
    void Help(int32_t index) {
        MayStop = true;
        FirstDepth = 1 + index % 2;
    }

private:
    int32_t Node(int32_t depth, int32_t alpha, int32_t beta, int32_t ply, bool pv);
    int32_t Leaf(int32_t ply);
    bool Stopped();

    ThreatBoard& Board;
    SearchTable& Table;
    Deadline& Clock;
    const Weights& Weigh;
    uint64_t NodeLimit;
    const LearnedValues* Values;
    ProgressListener* Listener = nullptr;
    uint64_t Nodes = 0;
    uint64_t Asks = 0; // the calls of Stopped
    bool Aborted = false;
    bool MayStop = false; // false until the first depth is finished
    int32_t FirstDepth = 1;
    int32_t Iteration = 1; // the depth of the root's search under way
    MoveHistory History;
    std::array<std::array<Cell, MoveHistory::MaxPly>, MoveHistory::MaxPly + 1> Pv{};
    std::array<int32_t, MoveHistory::MaxPly + 1> PvLength{};
};

} // namespace fiverow
