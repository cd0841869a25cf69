// What a level answers: its move, and what it knows of the position as
// values, for the front ends to put in words. A level that only plays the
// engine's answer knows nothing more; the strong level tells its search.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/UTypes.h"
#include "solver/ThreatSolver.h"

namespace fiverow {

struct LevelAnswer {
    MoveRecord Move;

    // Why the move is not the engine's answer (sharp), or how the strong
    // level chose it.
    enum class Reason {
        Engine,    // the engine's answer
        PlaysWin,  // the first move of the side's proven win (Proof)
        StopsWins, // the move that stops every win by fours of the opponent (Proof)
        Search,    // the strong level's search
    };
    Reason Why = Reason::Engine;

    // What is proven: nothing, a win of the side to move, or a loss (the
    // opponent wins whatever the side plays).
    enum class Outcome { Unknown, Win, Loss };
    Outcome Known = Outcome::Unknown;
    // The proven win, the side's for Win and the opponent's for Loss and
    // StopsWins, where the solver found its line.
    std::optional<ForcedWin> Proof;
    // For a Loss: the side's move after which Proof is the opponent's line
    // (each of its moves loses; this is one), or none where Proof is the
    // opponent's win were the side to pass.
    std::optional<BoardPoint> ProofAfter;

    // The strong level's search: the depth it finished, its nodes, its
    // score for the side to move (from a hundredth of a stone's worth; a
    // win or a loss in so many moves is told by Known), and the line it
    // expects, its move first; the threads it searched on, their nodes counted.
    int32_t Depth = 0;
    int32_t Threads = 1;
    uint64_t Nodes = 0;
    int32_t Score = 0;
    std::vector<BoardPoint> Line;
};

} // namespace fiverow
