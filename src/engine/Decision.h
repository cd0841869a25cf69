// The engine's decision on a position: the one way in for every front end,
// test, benchmark and tool. A judge for the own side on the cells, then the
// candidate search with the look-ahead depth of the engine.
#pragma once

#include <cstdint>

#include "engine/Candidates.h"
#include "engine/SearchCounts.h"
#include "engine/SearchObserver.h"
#include "engine/Side.h"
#include "engine/UGameArray.h"
#include "engine/UJudge.h"
#include "engine/UTypes.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace fiverow {

// The look-ahead depth asked for; crowded boards lower it (UJudge.h).
constexpr int32_t DecisionDepth = 8;

struct DecisionSettings {
    platform::Clock* Clock = nullptr;         // nullptr: the system clock
    platform::RandomSource* Random = nullptr; // nullptr: the system random source
    int32_t BudgetMs = TimeBudgetMs;
    SearchObserver* Observer = nullptr;
    bool LookAhead = true;    // false: the greedy best point, with no gate and no search
    CandidateRows Excluded{}; // points (1-based) never the answer, though lines may play them
};

struct Decision {
    MoveRecord Answer;   // X and Y name the move; -1, -1 when no point is free
    MoveRecord Best;     // the greedy judge's best point
    SearchCounts Counts; // the points valued and the plies played
};

// The decision for own on cells.
Decision Decide(const TBoardCells& cells, Side own, const DecisionSettings& settings = {});

} // namespace fiverow
