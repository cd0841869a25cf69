/*
 * Pins the small helpers on the shared pattern and move records, down to exact values: which
 * positions are counted, what a reset leaves behind and how empty text fails.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/UTypes.h"

using namespace fiverow;

namespace {
// The parameter takes only literals of exactly ten characters plus the terminator, which is not
// copied.
LinePattern Pattern(const char (&text)[11]) {
    LinePattern p;
    for (int i = 0; i < 10; ++i) p[i] = text[i];
    return p;
}
} // namespace

// The second case has its 'o' at positions 0 and 6, just outside both ends of the window.
TEST(SharedRecords, CountInWindowLooksAtPositionsOneToFiveOnly) {
    struct Case {
        const char text[11];
        char symbol;
        int32_t count;
    } cases[] = {
        {"oooooooooo", 'o', 5},
        {"o-----o---", 'o', 0},
        {"-xo x oxo-", 'o', 1}, // 'o' at positions 6 and 8 do not count
        {"-XXXXX----", 'x', 0}, // exact comparison, no case folding
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountInWindow(Pattern(c.text), c.symbol), c.count) << c.text;
}

TEST(SharedRecords, BlankPatternAndInitMoveOverwriteEverything) {
    LinePattern p = Pattern("abcdefghij");
    BlankPattern(p);
    EXPECT_EQ(p, Pattern("          "));

    // Each field starts away from its reset value, so one left untouched would show.
    MoveRecord m{3, 4, 5, 6, 7, 'x'};
    InitMove(m);
    EXPECT_EQ(m, (MoveRecord{-1, -1, 0, 0, 0, ' '}));
}

TEST(SharedRecords, FirstCharFailsOnEmptyText) {
    EXPECT_EQ(FirstChar("o"), 'o');
    EXPECT_EQ(FirstChar("xo"), 'x');
    EXPECT_THROW(FirstChar(""), std::invalid_argument);
}
