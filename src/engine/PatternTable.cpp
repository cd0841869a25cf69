/*
 * Scores all 16384 patterns at compile time, once with the own side as Player and once with the
 * other side. Valuing a stretch at run time is then a single table read.
 */
#include "engine/PatternTable.h"

#include "engine/PatternRules.h"

namespace fiverow {

namespace {
// Player is 'P' and Opponent 'O'; forOwn chooses which side is Player.
constexpr PatternWorths Build(bool forOwn) {
    PatternWorths worths{};
    const char player = 'P', opponent = 'O';
    const CellState playerState = forOwn ? StateOwn : StateOther;
    for (int code = 0; code < PatternCodes; ++code) {
        LinePattern pattern{' ', ' ', ' ', ' ', ' ', ' ', ' '};
        for (int p = 0; p < 7; ++p) {
            const int state = (code >> (2 * p)) & 3;
            // Whatever is neither Player nor free becomes Opponent, so the board's edge blocks a
            // row as a stone would.
            pattern[p] = state == playerState ? player : state == StateFree ? ' ' : opponent;
        }
        const int32_t score = ScorePattern(pattern, player, opponent, forOwn);
        const bool threat = IsThreatPattern(pattern, player, opponent, forOwn);
        // Own stones on cells 1 to 4 with the rest free score 116 * 40 = 4640 when attacking and
        // are a threat, so the entry is 9281.
        worths[code] = (score > 0 ? score : 0) * 2 + (threat ? 1 : 0);
    }
    return worths;
}
} // namespace

constexpr PatternWorths AttackWorths = Build(true);
constexpr PatternWorths DefenceWorths = Build(false);

} // namespace fiverow
