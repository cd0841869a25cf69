// The searches of fours inside the strong level's search against the plain
// search: on random small boards under each rule, every win found at a
// leaf is a win by fours of at most its length, with room enough every
// short one is found, and where the other side would win by fours were the
// side to pass, every move outside the cells that may stop it loses.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/Rule.h"
#include "play/FoursDefence.h"
#include "play/LeafFours.h"
#include "solver/ThreatBoard.h"
#include "support/FoursFromScratch.h"
#include "support/RandomStones.h"

namespace fiverow {
namespace {

struct Place {
    TBoardCells Cells;
    Side ToMove = Side::X;
};

// Boards of 7 to 9 with more stones of the side to move, so that many hold
// fours; none holds a row that wins under the rule.
std::vector<Place> LeafPlaces(int32_t count, uint32_t seed, Rule rule) {
    std::mt19937 random(seed);
    std::vector<Place> places;
    while (static_cast<int32_t>(places.size()) < count) {
        const int32_t size = 7 + static_cast<int32_t>(random() % 3);
        TBoardCells cells = EmptyCells(size);
        const Side mover = random() % 2 ? Side::O : Side::X;
        const int32_t stones = 8 + static_cast<int32_t>(random() % 12);
        ScatterStones(cells, random, stones, 1, size, mover);
        if (HoldsFiveFromScratch(cells, rule)) continue;
        places.push_back({cells, mover});
    }
    return places;
}

TEST(LeafFours, FindsTheWinsByFoursThePlainSearchFinds) {
    constexpr int32_t ShortMoves = 4;
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju}) {
        int32_t wins = 0;
        const auto places = LeafPlaces(400, 17 + static_cast<uint32_t>(rule), rule);
        for (size_t i = 0; i < places.size(); ++i) {
            const Place& place = places[i];
            const std::string name = std::string(RuleName(rule)) + " board " + std::to_string(i);
            ThreatBoard board(place.Cells, rule, place.ToMove);
            const uint64_t hash = board.HashWithMover();
            const int32_t plies = WinByFoursAtLeaf(board, {.Fours = 8, .Nodes = 1u << 30});
            EXPECT_EQ(board.HashWithMover(), hash) << name << ": the board is not restored";
            const int32_t shortest =
                ShortestWinByFoursFromScratch(place.Cells, place.ToMove, ShortMoves, rule);
            if (plies > 0) {
                ++wins;
                const int32_t moves = (plies + 1) / 2;
                EXPECT_GT(ShortestWinByFoursFromScratch(place.Cells, place.ToMove, moves, rule), 0)
                    << name << ": a win in " << moves << " moves the plain search does not find";
            }
            if (shortest > 0) {
                EXPECT_GT(plies, 0) << name << ": misses a win by fours in " << shortest;
            }
        }
        EXPECT_GT(wins, 40) << RuleName(rule) << ": too few boards with a win to show anything";
    }
}

TEST(LeafFours, StopsAtItsLimits) {
    // Two diagonals of three x stones, o's stones far away: x wins by
    // fours, and not with fewer fours than its shortest win takes.
    TBoardCells cells = EmptyCells(15);
    for (const auto& [x, y] : {std::pair{3, 3}, {4, 4}, {5, 5}, {3, 5}, {4, 6}, {5, 7}})
        cells.At(x, y) = Symbol(Side::X);
    for (const auto& [x, y] : {std::pair{14, 14}, {14, 12}, {12, 14}, {13, 10}, {10, 13}, {14, 10}})
        cells.At(x, y) = Symbol(Side::O);
    ThreatBoard board(cells, Rule::Freestyle, Side::X);
    const int32_t plies = WinByFoursAtLeaf(board, {.Fours = 8, .Nodes = 1000});
    const int32_t shortest = ShortestWinByFoursFromScratch(cells, Side::X, 9);
    ASSERT_GT(shortest, 0);
    EXPECT_EQ((plies + 1) / 2, shortest);
    EXPECT_EQ(WinByFoursAtLeaf(board, {.Fours = shortest - 2, .Nodes = 1000}), 0);
    EXPECT_EQ(WinByFoursAtLeaf(board, {.Fours = 8, .Nodes = 0}), 0);
}

TEST(LeafFours, UnderRenjuAFourWhoseFivePointBlackMayNotTakeWins) {
    // o's four on the diagonal (5,5) (6,6) (7,7) and (9,9) has its one five
    // point at (8,8), a double three for x: x may not take it.
    TBoardCells cells = EmptyCells(15);
    for (const auto& [x, y] : {std::pair{6, 8}, {7, 8}, {8, 6}, {8, 7}, {4, 4}})
        cells.At(x, y) = Symbol(Side::X);
    for (const auto& [x, y] : {std::pair{5, 5}, {6, 6}, {7, 7}, {12, 3}})
        cells.At(x, y) = Symbol(Side::O);
    ThreatBoard board(cells, Rule::Renju, Side::O);
    ASSERT_TRUE(board.ForbiddenFor(Side::X, ThreatBoard::CellOf({8, 8})));
    EXPECT_EQ(ShortestWinByFoursFromScratch(cells, Side::O, 2, Rule::Renju), 2);
    EXPECT_EQ(WinByFoursAtLeaf(board, {.Fours = 8, .Nodes = 1000}), 3);
}

TEST(LeafFours, AMoveOutsideTheDefenceOfAWinByFoursLoses) {
    constexpr int32_t Moves = 9; // eight fours and the five
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju}) {
        int32_t lines = 0, outside = 0;
        const auto places = LeafPlaces(300, 29 + static_cast<uint32_t>(rule), rule);
        for (size_t i = 0; i < places.size(); ++i) {
            // The side to move is the defender here.
            const Side defender = ~places[i].ToMove, attacker = places[i].ToMove;
            const TBoardCells& cells = places[i].Cells;
            const std::string name = std::string(RuleName(rule)) + " board " + std::to_string(i);
            ThreatBoard board(cells, rule, defender);
            if (board.Count(attacker, PointThreat::Five) > 0) continue;
            const uint64_t hash = board.HashWithMover();
            const FoursLine line = WinByFoursIfPassing(board, {.Fours = 8, .Nodes = 1u << 30});
            EXPECT_EQ(board.HashWithMover(), hash) << name << ": the board is not restored";
            EXPECT_EQ(line.Count > 0,
                      ShortestWinByFoursFromScratch(cells, attacker, Moves, rule) > 0)
                << name;
            if (line.Count == 0) continue;
            ++lines;
            const ZoneCells stops = FoursDefence(board, line);
            for (const ThreatBoard::Cell c : board.BoardCells()) {
                if (!board.IsEmpty(c) || stops.test(c)) continue;
                if (board.ThreatAt(c, defender) >= PointThreat::Four) continue;
                const BoardPoint p = ThreatBoard::PointOf(c);
                if (ForbiddenForFromScratch(cells, defender, p, rule)) continue;
                ++outside;
                TBoardCells after = cells;
                after.At(p.X, p.Y) = Symbol(defender);
                EXPECT_GT(ShortestWinByFoursFromScratch(after, attacker, Moves, rule), 0)
                    << name << ": " << p.X << "," << p.Y << " stops the win by fours";
            }
        }
        EXPECT_GT(lines, 30) << RuleName(rule);
        EXPECT_GT(outside, 300) << RuleName(rule);
    }
}

} // namespace
} // namespace fiverow
