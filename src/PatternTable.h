// Every seven-cell line pattern scored in advance. A pattern is coded two bits
// a cell, cell 0 in the lowest bits, each cell one of four states relative to
// the judged side: free, the side's own stone, the other side's stone, or off
// the board. The tables hold the scores (and whether the stretch is a threat)
// that the point evaluator's PatternScore and threat rules give.
#pragma once

#include <array>
#include <cstdint>

enum CellState : uint8_t { StateFree = 0, StateOwn = 1, StateOther = 2, StateOff = 3 };

constexpr int PatternCodes = 1 << 14;

// One pattern's worth: its score when chosen for a direction (never below 0,
// since a negative stretch never displaces the blank start) and its threat flag.
struct PatternWorth {
    int32_t Score;
    bool Threat;
};

struct PatternTable {
    // Own side as Player, attacking; off-board cells read as Other.
    std::array<PatternWorth, PatternCodes> Attack;
    // Other side as Player, defending; off-board cells read as Own.
    std::array<PatternWorth, PatternCodes> Defence;
    // The raw scores, negative ones included, in the same two roles.
    std::array<int32_t, PatternCodes> RawAttack;
    std::array<int32_t, PatternCodes> RawDefence;
};

// Built once, on first use, from the point evaluator's own rules.
const PatternTable& Patterns();
