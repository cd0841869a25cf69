// The level "strong": a search of its own beside the engine, which it never
// changes. Its move, in order:
// - on an empty board, the centre; a five where it has one;
// - the first move of its win by fours, else of its win by threats, where
//   the threat solver proves one;
// - where the opponent, were it to pass, would win by fours (else by
//   threats), the solver leaves out every move after which he still does,
//   and where it is by fours, as far as its share of time goes, those after
//   which he wins by threats (unless that leaves none);
// - the best of the moves left by the search of StrongSearch.h, as deep as
//   the time lets, on the threads of its limits (SearchThreads.h), or to a
//   fixed depth or budget of nodes on one thread.
// The player keeps its tables from move to move of a game; a fixed depth or
// budget of nodes clears them first, so that a position always gets the
// same move.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/UGameArray.h"
#include "play/LevelAnswer.h"
#include "play/PlayLimits.h"
#include "play/SearchTable.h"
#include "play/Weights.h"
#include "solver/ProofTable.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

// The learned values the strong level plays with under limits: none where
// they ask for the weights alone, those they give for the rule played, or
// those built in for it.
const LearnedValues* ValuesPlayed(const PlayLimits& limits);

class StrongPlayer {
public:
    explicit StrongPlayer(const Weights& weights = {});

    LevelAnswer Decide(const TBoardCells& cells, Side own, const PlayLimits& limits = {});
    // The tables emptied: a new game, or a request to forget.
    void Forget();

private:
    Weights Weigh;
    ThreatBoard::WorthTable Worths; // the weights' worth of a point, for the board's sums
    std::unique_ptr<SearchTable> Table;
    ProofTable Proofs;
};

// The move of a player made for this position alone.
LevelAnswer StrongDecision(const TBoardCells& cells, Side own, const PlayLimits& limits = {});

} // namespace fiverow
