/*
 * Checks how a seven-cell line pattern is turned into a score, without going through a board.
 * Patterns are written as short texts, converted to LinePattern and passed to two scorers that
 * differ only in the attacking flag. Fixed tables pin the telling scores and window weights, and a
 * run over all 2187 patterns checks what must hold between them: mirror symmetry, the range, and
 * attack being twice defence for the multiplied scores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Fixtures.h"
#include "engine/UPoint.h"

namespace {
// A pattern in the notation of the tables: P a Player cell ('x'), O an
// Opponent cell ('o'), a dot a free cell; positions 7 to 9 are blank.
LinePattern FromNotation(const std::string& notation) {
    LinePattern p;
    BlankPattern(p);
    // Any character other than P and O becomes a blank, so the dot needs no case of its own.
    for (size_t i = 0; i < notation.size(); ++i)
        p[i] = notation[i] == 'P' ? 'x' : notation[i] == 'O' ? 'o' : ' ';
    return p;
}

cPoint Scorer(bool attacking) {
    // The patterns are handed in directly, so the empty board and the point only serve to build
    // the object; Side::X makes 'x' the Player's symbol, as FromNotation writes it.
    return cPoint(CellsWith({}), {10, 10}, Side::X, attacking);
}
} // namespace

TEST(PatternScore, TellingPatterns) {
    // A blocked end costs 10 in a plain score (93, 83, 73 for a three), 400 in an attacking four
    // (4640, 4240) and 20000 in an attacking five (137000, 117000, 97000). An O among positions 1
    // to 5 makes the score 0. "PPPPP.." scores as a four, because its first P lies outside those
    // positions.
    struct Case {
        const char* pattern;
        int32_t weight; // WindowWeight for Player; -1 where the table gives none
        int32_t attacking;
        int32_t defending;
    } cases[] = {
        // clang-format off
        {".PPPPP.", 39, 137000, 68500},
        {"OPPPPP.", 39, 117000, 58500},
        {"OPPPPPO", 39, 97000, 48500},
        {".PPPP..", 32, 4640, 2320},
        {".PPPP.O", 32, 4240, 2120},
        {"OPPPP..", 32, 98, 98},
        {"OPPPP.O", 32, 88, 88},
        {"..PPPP.", 32, 4640, 2320},
        {"O.PPPP.", 32, 4240, 2120},
        {"..PPPPO", 32, 98, 98},
        {".PP.PP.", 30, 94, 94},
        {".P.PPP.", 31, 97, 97},
        {"OPP.PPO", 30, 58, 58},
        {"..PPP..", 25, 93, 93},
        {".PPP...", 24, 87, 87},
        {"OPPP...", 24, 71, 71},
        {"..PPP.O", 25, 83, 83},
        {"O.PPP.O", 25, 73, 73},
        {".PP.P..", 23, 75, 75},
        {".P.P.P.", 23, 63, 63},
        {"..PP...", 17, 63, 63},
        {".P...P.", 14, 32, 32},
        {"...P...", 9, 33, 33},
        {".P.....", 7, 20, 20},
        {"OP.....", 7, 10, 10},
        {"OP....O", 7, 2, 2},
        {".......", 0, 0, 0},
        {"O......", 0, -10, -10},
        {"O.....O", 0, -20, -20},
        {".PPOPP.", -1, 0, 0},
        {"PPPPO..", -1, 0, 0},
        {"PPPPP..", -1, 4640, 2320},
        // clang-format on
    };
    const cPoint attack = Scorer(true);
    const cPoint defend = Scorer(false);
    for (const Case& c : cases) {
        const LinePattern p = FromNotation(c.pattern);
        EXPECT_EQ(attack.PatternScore(p), c.attacking) << c.pattern;
        EXPECT_EQ(defend.PatternScore(p), c.defending) << c.pattern;
        // A weight of -1 marks a row without an expected weight, so only its two scores are
        // compared.
        if (c.weight >= 0) {
            EXPECT_EQ(attack.WindowWeight(p, 'x'), c.weight) << c.pattern;
        }
    }
    LinePattern blank;
    BlankPattern(blank);
    EXPECT_EQ(attack.PatternScore(blank), 0);
    EXPECT_EQ(defend.PatternScore(blank), 0);
}

TEST(PatternScore, WindowWeightSums) {
    // The sums fit weights of 7, 8, 9, 8, 7 for positions 1 to 5 and nothing for the two ends:
    // ".PP..P." is 7 + 8 + 7 = 22, and "P.P...." is 8 because position 0 does not count.
    struct Case {
        const char* pattern;
        int32_t weight;
    } cases[] = {
        {".PP..P.", 22}, {".P.P.P.", 23}, {".PPPPP.", 39}, {"P.....P", 0}, {"P.P....", 8},
    };
    const cPoint scorer = Scorer(true);
    for (const Case& c : cases)
        EXPECT_EQ(scorer.WindowWeight(FromNotation(c.pattern), 'x'), c.weight) << c.pattern;
}

// Every pattern of Player, Opponent and free cells in positions 0 to 6.
TEST(PatternScore, PropertiesOverAllPatterns) {
    const cPoint attack = Scorer(true);
    const cPoint defend = Scorer(false);
    const char cells[3] = {' ', 'x', 'o'};
    for (int code = 0; code < 2187; ++code) {
        LinePattern p;
        BlankPattern(p);
        // The seven base-3 digits of code choose the cells, lowest digit first: code 5 has the
        // digits 2, 1, 0 and so on, which gives 'o', 'x' and five blanks.
        for (int i = 0, c = code; i < 7; ++i, c /= 3) p[i] = cells[c % 3];
        LinePattern reversed = p;
        // Only positions 0 to 6 are turned round; the blanks in 7 to 9 must stay at the end.
        std::reverse(reversed.begin(), reversed.begin() + 7);
        const int32_t a = attack.PatternScore(p);
        const int32_t d = defend.PatternScore(p);
        ASSERT_EQ(attack.PatternScore(reversed), a) << code;
        ASSERT_EQ(defend.PatternScore(reversed), d) << code;
        ASSERT_GE(a, -20);
        ASSERT_LE(a, 137000);
        const int32_t stones = CountInWindow(p, 'x');
        // The limit of 1000 separates the two kinds of score: the plain ones in the table above
        // end at 98, the multiplied ones start at 2320.
        const bool multiplied = a > 1000;
        if (!multiplied) {
            ASSERT_EQ(a, d) << code;
        } else {
            ASSERT_GE(stones, 4) << code;
            ASSERT_EQ(a, 2 * d) << code;
        }
        // A four is either plain, at most 98, or multiplied; the lowest multiplied one has a
        // blocked far end, as ".PPPP.O" with 4240.
        if (stones == 4 && a > 98) {
            ASSERT_GE(a, 4240) << code;
        }
    }
}
