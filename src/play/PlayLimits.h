// What bounds a level's move: the times a manager tells (its INFO keys), a
// think time asked for directly, a fixed depth or number of nodes for a
// repeatable search, the memory it may take, and a request to stop from
// outside. The engine's own levels (classic, beginner, sharp) read the times
// and the stop; the depth, the nodes, the memory and the progress are the
// strong level's. The blocked points are every level's.
#pragma once

#include <cstdint>

#include "engine/Candidates.h"
#include "engine/Rule.h"
#include "engine/SearchObserver.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "play/SearchProgress.h"
#include "solver/SearchStop.h"

namespace fiverow {

struct LearnedValues;

// The most threads the strong level searches on.
constexpr int32_t MaxThreads = 64;

struct PlayLimits {
    platform::Clock* Clock = nullptr;         // nullptr: the machine's clock
    platform::RandomSource* Random = nullptr; // the engine's draws; nullptr: the default
    SearchObserver* Observer = nullptr;       // told the engine's decision, where one is made
    int64_t TurnMs = -1;      // the time for one turn: -1 not told, 0 an answer at once
    int64_t MatchMs = -1;     // the time for the whole match: -1 or 0 no limit
    int64_t TimeLeftMs = -1;  // the time left in the match: -1 not told
    int64_t ThinkMs = -1;     // a think time asked for directly; it replaces the others
    uint64_t MemoryBytes = 0; // the most memory the level may take: 0 no limit
    int32_t Depth = 0;        // a fixed depth, the clock not read (0: none)
    uint64_t Nodes = 0;       // a budget of nodes, the clock not read (0: none)
    int32_t MostDepth = 0;    // the deepest the strong level searches, the clock read too (0: none)
    uint64_t MostNodes = 0;   // the most nodes of its search, the clock read too (0: none)
    SearchStop* Stop = nullptr;           // asked while the level thinks; reached: answer at once
    ProgressListener* Progress = nullptr; // told each depth the strong level finishes
    Rule Played = Rule::Freestyle;        // the rule of the game (the strong level plays each)
    int32_t Threads = 1;                  // the strong level's search threads (1 to MaxThreads)
    // The strong level's learned values, for their rule (LearnedValues.h);
    // nullptr, or another rule's: those built in for the rule played.
    const LearnedValues* Values = nullptr;
    // The strong level values positions by its weights alone, whatever
    // values are built in (a judgement whose chance is fitted to them).
    bool WeightsOnly = false;
    // Points (1-based) that no level chooses for its move, as a GUI blocks
    // them; the lines a level looks ahead may still play them later. Where
    // every free point is one, a level answers no point.
    CandidateRows Blocked{};
};

} // namespace fiverow
