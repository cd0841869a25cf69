// The strong search's move lists on random boards under renju: black's
// forbidden points, as the plain test finds them, are never listed.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "play/MoveList.h"
#include "solver/ThreatBoard.h"
#include "support/ForbiddenFromScratch.h"
#include "support/FoursFromScratch.h"

namespace fiverow {
namespace {

TEST(MoveList, UnderRenjuBlacksForbiddenPointsAreNeverListed) {
    std::mt19937 random(5);
    int32_t forbidden = 0;
    for (int32_t board = 0; board < 300; ++board) {
        TBoardCells cells = EmptyCells(9);
        const int32_t stones = 10 + static_cast<int32_t>(random() % 14);
        for (int32_t i = 0; i < stones; ++i)
            cells.At(1 + static_cast<int32_t>(random() % 9),
                     1 + static_cast<int32_t>(random() % 9)) =
                Symbol(random() % 4 == 0 ? Side::O : Side::X);
        if (HoldsFiveFromScratch(cells, Rule::Renju)) continue;
        ThreatBoard threats(cells, Rule::Renju, Side::X);
        MoveHistory history;
        MoveList list(threats, history, ThreatBoard::NoCell, 0);
        for (int32_t i = 0; i < list.Size(); ++i) {
            const BoardPoint p = ThreatBoard::PointOf(list[i]);
            EXPECT_FALSE(ForbiddenForFromScratch(cells, Side::X, p, Rule::Renju))
                << "board " << board << ": " << p.X << "," << p.Y << " is listed";
        }
        for (int32_t y = 1; y <= 9; ++y)
            for (int32_t x = 1; x <= 9; ++x)
                forbidden += !IsStone(cells.At(x, y)) &&
                             ForbiddenForFromScratch(cells, Side::X, {x, y}, Rule::Renju);
    }
    EXPECT_GT(forbidden, 50) << "too few forbidden points to show anything";
}

} // namespace
} // namespace fiverow
