/*
 * Checks the reader of position files from both sides: each well-formed conformance block must
 * yield the answer written in its header, and each damaged text must yield an error that tells
 * where or how it broke.
 */
#include <gtest/gtest.h>

#include "Conformance.h"
#include "Fixtures.h"
#include "engine/Decision.h"
#include "protocol/Positions.h"

TEST(Positions, EveryConformancePositionGivesItsAnswer) {
    const PositionsRead& read = ConformancePositions();
    ASSERT_TRUE(read.Ok) << read.Error;
    // An empty set would let the loop below pass without checking anything.
    ASSERT_GT(read.Positions.size(), 0u);
    for (const Position& p : read.Positions) {
        ASSERT_TRUE(p.Expected.has_value());
        EXPECT_EQ(FormatAnswer(Decide(p.Cells, p.Own).Answer), *p.Expected)
            << "block at line " << p.Line;
    }
}

TEST(Positions, MalformedFilesAreClearErrors) {
    const std::string good = PositionBlock("o 1,2", FiveToComplete);
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"bad symbol", "X\n" + good.substr(6), "line 1"},
        {"bad answer", "x 1;2\n" + good.substr(6), "line 1"},
        {"cut-off block", good.substr(0, 200), "not complete"},
        {"short row", good.substr(0, 30) + good.substr(31), "line 3"},
        {"second block bad", good + "q\n" + good.substr(6), "line 22"},
    };
    for (const Case& c : cases) {
        const PositionsRead read = ParsePositions(c.text, "f.txt");
        EXPECT_FALSE(read.Ok) << c.name;
        EXPECT_NE(read.Error.find(c.message), std::string::npos) << c.name << ": " << read.Error;
    }
}
