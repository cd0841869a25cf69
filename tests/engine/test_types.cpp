/*
 * Checks the small shared pieces the engine is built on: counting a symbol in a line pattern,
 * resetting patterns and move records, and turning sides into symbols and back. Each test calls
 * these functions directly, with no board or search involved.
 */
#include <gtest/gtest.h>

#include "engine/Side.h"
#include "engine/UTypes.h"

using namespace fiverow;

namespace {
// The parameter type accepts only seven-character literals, the eighth element being the
// terminating zero.
LinePattern Pattern(const char (&text)[8]) {
    LinePattern p;
    for (int i = 0; i < 7; ++i) p[i] = text[i];
    return p;
}
} // namespace

TEST(SharedRecords, CountInWindowLooksAtPositionsOneToFiveOnly) {
    struct Case {
        const char text[8];
        char symbol;
        int32_t count;
    } cases[] = {
        {"ooooooo", 'o', 5},
        {"o-----o", 'o', 0},
        {"-xo x o", 'o', 1}, // 'o' at position 6 does not count
        {"-XXXXX-", 'x', 0}, // exact comparison, no case folding
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountInWindow(Pattern(c.text), c.symbol), c.count) << c.text;
}

TEST(SharedRecords, BlankPatternAndInitMoveOverwriteEverything) {
    LinePattern p = Pattern("abcdefg");
    BlankPattern(p);
    EXPECT_EQ(p, Pattern("       "));

    // Each field starts with a value other than its reset value, so one that InitMove left alone
    // would show up in the comparison.
    MoveRecord m{3, 4, 5, 6, 7, 'x'};
    InitMove(m);
    EXPECT_EQ(m, (MoveRecord{-1, -1, 0, 0, 0, ' '}));
}

TEST(SharedRecords, FirstCharIsTheFirstCharacter) {
    EXPECT_EQ(FirstChar("o"), 'o');
    EXPECT_EQ(FirstChar("xo"), 'x');
}

TEST(Sides, TheOtherSideIsOneStepAwayAndOnlyXAndOAreSides) {
    EXPECT_EQ(~Side::X, Side::O);
    EXPECT_EQ(~Side::O, Side::X);
    EXPECT_EQ(~~Side::X, Side::X);
    EXPECT_EQ(Symbol(Side::X), 'x');
    EXPECT_EQ(Symbol(Side::O), 'o');
    // Capitals, blanks and the 'n' that stands for no winner must all be refused; only the exact
    // lower-case symbols name a side.
    for (const char c : {'X', 'O', '-', ' ', 'n', '\0'}) EXPECT_FALSE(SideOfSymbol(c)) << c;
    EXPECT_EQ(SideOfSymbol('x'), Side::X);
    EXPECT_EQ(SideOfSymbol('o'), Side::O);
}
