// The Soosõrv opening's choices: fifth moves of which no two are symmetric
// on the position, and the symmetry that tells them apart.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "analysis/SoosorvChoice.h"

namespace {

TEST(SoosorvChoice, FifthMovesAreNeverSymmetricToOneAnother) {
    struct Case {
        const char* name;
        std::vector<std::string> rows; // 15 by 15 from its top rows; x first
    } cases[] = {
        // A vertical line of the four: the board's reflection across it keeps them.
        {"a line", {"", "", "", "", "", "", "", ".......x", ".......o", ".......x", ".......o"}},
        // A diagonal: the reflection across the diagonal keeps them.
        {"a diagonal",
         {"", "", "", "", "", "", "", ".......x", "........o", ".........x", "..........o"}},
        {"no symmetry",
         {"", "", "", "", "", "", "", ".......x", "......o.", ".....x..", "........o"}},
    };
    // The two positions with a symmetry.
    for (const Case& c : {cases[0], cases[1]}) {
        std::vector<std::string> rows = c.rows;
        rows.resize(15);
        const TBoardCells cells = DrawnCells(rows);
        ASSERT_EQ(StoneCount(cells), 4) << c.name;
        const std::vector<FifthMove> best = BestFifthMoves(cells, MostFifthMoves);
        EXPECT_EQ(best.size(), static_cast<size_t>(MostFifthMoves)) << c.name;
        for (size_t i = 0; i < best.size(); ++i) {
            EXPECT_EQ(cells.At(best[i].Point.X, best[i].Point.Y), ' ') << c.name;
            if (i > 0) {
                EXPECT_GE(best[i - 1].XChance, best[i].XChance) << c.name << ": best first";
            }
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(SymmetricOnBoard(cells, best[i].Point, best[j].Point))
                    << c.name << ": " << FormatAnswer(best[i].Point) << " and "
                    << FormatAnswer(best[j].Point);
        }
    }
    // The symmetry itself: mirrored points on the line's position, not on the other.
    std::vector<std::string> line = cases[0].rows, none = cases[2].rows;
    line.resize(15);
    none.resize(15);
    EXPECT_TRUE(SymmetricOnBoard(DrawnCells(line), {7, 9}, {9, 9}));
    EXPECT_FALSE(SymmetricOnBoard(DrawnCells(none), {7, 9}, {9, 9}));
}

} // namespace
