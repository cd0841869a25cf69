// The strong level's swap2: its openings file, and choices that follow
// their thresholds.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Fixtures.h"
#include "analysis/Swap2Choice.h"

namespace {

TEST(Swap2Choice, ThresholdsAndTheOpeningsFile) {
    // Every opening: three distinct stones within the centre 5 by 5, and a
    // self-play score within 40 to 60 %.
    ASSERT_GE(Swap2Openings().size(), 4u);
    for (const Swap2Opening& o : Swap2Openings()) {
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_LE(std::abs(o.Offsets[i].X), 2);
            EXPECT_LE(std::abs(o.Offsets[i].Y), 2);
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(o.Offsets[i] == o.Offsets[j]);
        }
        EXPECT_GE(o.XScore, 400);
        EXPECT_LE(o.XScore, 600);
        EXPECT_GT(o.Games, 0);
    }
    // The choice follows its thresholds; two stones only after three, free and distinct.
    struct Case {
        std::vector<std::string> rows;
    } cases[] = {
        {{".......", ".......", "..x....", "...o...", "....x..", ".......", "......."}},
        {{".......", ".......", "..xxx..", "...o...", ".......", ".......", "o......"}},
        {{".......", ".......", "...x...", "...o...", "...x...", ".......", "......."}},
        {{"x......", ".......", ".......", "...o...", ".......", ".......", "......x"}},
    };
    for (const Case& c : cases) {
        const TBoardCells cells = DrawnCells(c.rows);
        const Swap2Choice choice = ChooseSwap2(cells, Rule::Freestyle);
        SCOPED_TRACE(c.rows[2] + "/" + c.rows[3] + "/" + c.rows[4]);
        const bool three = StoneCount(cells) == 3;
        if (choice.XChance > SwapAbove)
            EXPECT_EQ(choice.Answer, Swap2Answer::TakeX);
        else if (three && choice.XChance >= EvenFrom)
            EXPECT_EQ(choice.Answer, Swap2Answer::TwoStones);
        else
            EXPECT_EQ(choice.Answer, Swap2Answer::PlayO);
        if (choice.Answer == Swap2Answer::TwoStones) {
            ASSERT_EQ(choice.Stones.size(), 2u);
            EXPECT_FALSE(choice.Stones[0] == choice.Stones[1]);
            for (BoardPoint p : choice.Stones) EXPECT_EQ(cells.At(p.X, p.Y), ' ');
        }
    }
}

} // namespace
