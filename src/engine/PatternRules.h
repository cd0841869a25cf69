// The rules that score a seven-cell line pattern (positions 0 to 6: flank,
// five-cell window, flank) for a Player against an Opponent, and that tell a
// threat. Usable at compile time, so that every pattern can be scored in advance.
#pragma once

#include <cstdint>

#include "engine/UTypes.h"

namespace fiverow {

// A point that makes two threats at once is worth this many times the sum of
// its line scores: more in attack than in defence.
constexpr int32_t AttackThreatMultiplier = 10;
constexpr int32_t DefenceThreatMultiplier = 5;

// The sum of the weights 7, 8, 9, 8, 7 of the window positions holding symbol.
constexpr int32_t PatternWeight(const LinePattern& pattern, char symbol) {
    constexpr int32_t weights[6] = {0, 7, 8, 9, 8, 7};
    int32_t sum = 0;
    for (int p = 1; p <= 5; ++p)
        if (pattern[p] == symbol) sum += weights[p];
    return sum;
}

constexpr int32_t ScorePattern(const LinePattern& pattern, char player, char opponent,
                               bool attacking) {
    const int32_t i = CountInWindow(pattern, player);
    for (int p = 1; p <= 5; ++p)
        if (pattern[p] == opponent) return 0;
    const int32_t weight = PatternWeight(pattern, player);
    auto isFree = [&](int p) { return pattern[p] != player; }; // no Opponent in the window
    int32_t d = 0;                                             // openness
    int32_t u = 0;                                             // penalty
    // Each side from its flank inward: flank, near cell, far cell.
    constexpr int sides[2][3] = {{0, 1, 2}, {6, 5, 4}};
    for (const auto& side : sides) {
        if (pattern[side[0]] != opponent) {
            d += 2;
            if (isFree(side[1])) d += 1;
        } else {
            u += 10;
            if (isFree(side[1])) d += 3;
            if (isFree(side[2])) d += 2;
        }
    }
    // Gaps inside the window.
    if (isFree(2) && pattern[1] == player) u += 3 * i;
    if (isFree(3)) u += 3 * i;
    if (isFree(4) && pattern[5] == player) u += 3 * i;
    const int32_t w = i * d + 3 * weight - u;
    if (w > 100 && i == 4) return w * (attacking ? 40 : 20);
    if (i == 5) return w * (attacking ? 1000 : 500);
    return w;
}

// A direction's chosen stretch is a threat when it scores above 0 and its
// Player stones make a four, or a three of one of the shapes below.
constexpr bool IsThreatPattern(const LinePattern& line, char player, char opponent,
                               bool attacking) {
    if (ScorePattern(line, player, opponent, attacking) <= 0) return false;
    const int32_t count = CountInWindow(line, player);
    const bool three = count == 3;
    const int32_t weight = PatternWeight(line, player);
    const bool rule1 = three && line[1] != player && line[5] != player;
    const bool rule2 = three && line[0] != opponent && line[5] != player && weight >= 23;
    const bool rule3 = three && line[1] != player && line[6] != opponent && weight >= 23;
    return rule1 || rule2 || rule3 || count == 4;
}

} // namespace fiverow
