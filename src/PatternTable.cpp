#include "PatternTable.h"

#include "UPoint.h"

namespace {
PatternTable Build() {
    PatternTable table{};
    // Scorers with Player 'P' and Opponent 'O' on an empty board; only their
    // symbols and the attacking flag take part in scoring a pattern.
    const cGameArray empty(' ');
    const cPoint attacking(empty.Cells, {10, 10}, 'P', 'O', true);
    const cPoint defending(empty.Cells, {10, 10}, 'P', 'O', false);
    for (int code = 0; code < PatternCodes; ++code) {
        LinePattern asOwn, asOther;
        BlankPattern(asOwn);
        BlankPattern(asOther);
        for (int p = 0; p < 7; ++p) {
            const int state = (code >> (2 * p)) & 3;
            asOwn[p] = state == StateOwn ? 'P' : state == StateFree ? ' ' : 'O';
            asOther[p] = state == StateOther ? 'P' : state == StateFree ? ' ' : 'O';
        }
        const int32_t a = attacking.PatternScore(asOwn);
        const int32_t d = defending.PatternScore(asOther);
        table.RawAttack[code] = a;
        table.RawDefence[code] = d;
        table.Attack[code] = {a > 0 ? a : 0, a > 0 && attacking.IsThreat(asOwn)};
        table.Defence[code] = {d > 0 ? d : 0, d > 0 && defending.IsThreat(asOther)};
    }
    return table;
}
} // namespace

const PatternTable& Patterns() {
    static const PatternTable table = Build();
    return table;
}
