// The rules' five test: which rows win for which side, a row on a board
// under each rule, and the rules by name.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/Rule.h"

namespace {

TEST(Rule, RowsThatWin) {
    struct Row {
        Rule Played;
        Side By;
        int32_t Length;
        bool Wins;
    };
    // Freestyle takes five or more for either side and Standard exactly five. Renju depends on the
    // side: x needs exactly five, while o also wins with six.
    const Row rows[] = {
        {Rule::Freestyle, Side::X, 4, false}, {Rule::Freestyle, Side::X, 5, true},
        {Rule::Freestyle, Side::O, 6, true},  {Rule::Freestyle, Side::X, 9, true},
        {Rule::Standard, Side::X, 5, true},   {Rule::Standard, Side::O, 5, true},
        {Rule::Standard, Side::X, 6, false},  {Rule::Standard, Side::O, 7, false},
        {Rule::Renju, Side::X, 5, true},      {Rule::Renju, Side::X, 6, false},
        {Rule::Renju, Side::O, 5, true},      {Rule::Renju, Side::O, 6, true},
        {Rule::Renju, Side::O, 4, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RowWins(r.Played, r.By, r.Length), r.Wins)
            << RuleName(r.Played) << " " << Symbol(r.By) << " " << r.Length;
}

// Six in a row of each side, then five, across the board.
TEST(Rule, TheWinnerOfABoardUnderEachRule) {
    // Rows start at column 3, so a six covers columns 3 to 8 and touches no edge; the edge has its
    // own check further down.
    const auto row = [](char symbol, int32_t y, int32_t length) {
        std::vector<Stone> stones;
        for (int32_t x = 3; x < 3 + length; ++x) stones.push_back({x, y, symbol});
        return stones;
    };
    struct Case {
        const char* Name;
        std::vector<Stone> Stones;
        // The expected winner under each rule, where an empty value means that nobody has won. A
        // six by x separates Freestyle from the other two rules, a six by o separates Standard
        // from the other two.
        std::optional<Side> Freestyle, Standard, Renju;
    };
    const Case cases[] = {
        {"x five", row('x', 4, 5), Side::X, Side::X, Side::X},
        {"x six", row('x', 4, 6), Side::X, std::nullopt, std::nullopt},
        {"o six", row('o', 4, 6), Side::O, std::nullopt, Side::O},
        {"o five", row('o', 9, 5), Side::O, Side::O, Side::O},
        {"x four", row('x', 9, 4), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const TBoardCells cells = CellsWith(c.Stones);
        EXPECT_EQ(WinnerUnder(cells, Rule::Freestyle), c.Freestyle) << c.Name;
        EXPECT_EQ(WinnerUnder(cells, Rule::Standard), c.Standard) << c.Name;
        EXPECT_EQ(WinnerUnder(cells, Rule::Renju), c.Renju) << c.Name;
    }
    // A row along a diagonal, and one that runs into the board's edge.
    const TBoardCells diagonal =
        CellsWith({{16, 1, 'x'}, {17, 2, 'x'}, {18, 3, 'x'}, {19, 4, 'x'}, {20, 5, 'x'}});
    // The count runs both ways from the given point: (18,3) is the middle stone, so two before it,
    // itself and two after it make 5.
    EXPECT_EQ(RowThrough(diagonal, {18, 3}, 1, 1), 5);
    // The point is the last stone of the row and lies on the last column, so the count has to stop
    // at the edge and still find the four stones behind it.
    EXPECT_TRUE(WinsThrough(diagonal, {20, 5}, Rule::Renju));
    EXPECT_FALSE(WinsThrough(diagonal, {1, 1}, Rule::Freestyle)) << "no stone there";
}

TEST(Rule, ByName) {
    // Names match in any case, and a name that is no rule gives an empty result, not a default
    // rule.
    EXPECT_EQ(RuleNamed("Renju"), Rule::Renju);
    EXPECT_EQ(RuleNamed("STANDARD"), Rule::Standard);
    EXPECT_EQ(RuleNamed("freestyle"), Rule::Freestyle);
    EXPECT_EQ(RuleNamed("caro"), std::nullopt);
    EXPECT_EQ(RuleNamed(""), std::nullopt);
    // Each rule's own name must lead back to it, so a name changed in RuleName has to be accepted
    // by RuleNamed too.
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju})
        EXPECT_EQ(RuleNamed(RuleName(rule)), rule);
}

} // namespace
