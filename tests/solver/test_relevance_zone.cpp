// The relevance zone against the plain search: on random small boards under
// each rule, where the attacker wins even if the defender passes, every
// defender move outside the zone still loses, and Defend's answer is the
// one that trying every move the plain way gives.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Rule.h"
#include "formats/MoveString.h"
#include "solver/Forbidden.h"
#include "solver/ThreatBoard.h"
#include "solver/ThreatSolver.h"
#include "support/FoursFromScratch.h"
#include "support/RandomStones.h"
#include "support/ThreatsFromScratch.h"

namespace fiverow {
namespace {

constexpr int32_t Fours = 5, Threats = 3;

struct Place {
    TBoardCells Cells;
    Side Defender = Side::X;
};

// Boards of 7 to 9 with stones near the middle, more of them the
// attacker's, so that many positions are won for it; none holds a row that
// wins under the rule. Under the rules, most stones are black, so that
// exact fives and forbidden points are many.
std::vector<Place> ZonePlaces(int32_t count, uint32_t seed, Rule rule) {
    std::mt19937 random(seed);
    std::vector<Place> places;
    while (static_cast<int32_t>(places.size()) < count) {
        const int32_t size = 7 + static_cast<int32_t>(random() % 3);
        TBoardCells cells = EmptyCells(size);
        const Side defender = random() % 2 ? Side::O : Side::X;
        const int32_t stones = 8 + static_cast<int32_t>(random() % 10);
        ScatterStones(cells, random, stones, 2, size - 2, ~defender);
        if (HoldsFiveFromScratch(cells, rule)) continue;
        places.push_back({cells, defender});
    }
    return places;
}

// Whether the attacker wins after the defender's stone on p, the plain way.
bool AttackerWinsAfter(const Place& place, BoardPoint p, Rule rule) {
    TBoardCells after = place.Cells;
    after.At(p.X, p.Y) = Symbol(place.Defender);
    if (HoldsFiveFromScratch(after, rule)) return false;
    const Side attacker = ~place.Defender;
    return ShortestWinFromScratch(after, attacker, Fours, false, rule) > 0 ||
           ShortestWinFromScratch(after, attacker, Threats, true, rule) > 0;
}

TEST(RelevanceZone, AMoveOutsideTheZoneNeverHolds) {
    for (const Rule rule : {Rule::Freestyle, Rule::Standard, Rule::Renju}) {
        int32_t zones = 0, outside = 0, lost = 0, held = 0;
        const std::vector<Place> places = ZonePlaces(160, 91 + static_cast<uint32_t>(rule), rule);
        for (size_t i = 0; i < places.size(); ++i) {
            const Place& place = places[i];
            const std::string name = std::string(RuleName(rule)) + " board " + std::to_string(i);
            const ThreatLimits limits{.Fours = Fours, .Threats = Threats, .Nodes = 100000000};
            ThreatSolver solver(place.Cells, limits, nullptr, rule);
            uint64_t budget = limits.Nodes;
            const std::optional<ZoneCells> zone =
                solver.ZoneIfPassing(place.Defender, WinKind::Threats, budget);
            if (!zone) continue;
            ++zones;
            // Every free point the defender may play: outside the zone it
            // loses; Defend holds where the plain way finds a move that does.
            bool anyHolds = false;
            const int32_t n = place.Cells.Size;
            for (int32_t y = 1; y <= n; ++y)
                for (int32_t x = 1; x <= n; ++x) {
                    const BoardPoint p{x, y};
                    if (place.Cells.At(x, y) != ' ') continue;
                    if (rule == Rule::Renju && place.Defender == Side::X &&
                        ForbiddenAt(place.Cells, p) != ForbiddenKind::None)
                        continue;
                    const bool in = zone->test(static_cast<size_t>(ThreatBoard::CellOf(p)));
                    const bool wins = AttackerWinsAfter(place, p, rule);
                    anyHolds = anyHolds || !wins;
                    if (in) continue;
                    ++outside;
                    EXPECT_TRUE(wins)
                        << name << ": " << MoveText(p, n) << " lies outside the zone and holds";
                }
            ThreatSolver fresh(place.Cells, limits, nullptr, rule);
            const DefenceAnswer d = fresh.Defend(place.Defender, WinKind::Threats);
            ASSERT_NE(d.Outcome, DefenceAnswer::Result::Undecided) << name;
            EXPECT_EQ(d.Outcome == DefenceAnswer::Result::Holds, anyHolds) << name;
            if (d.Holding) {
                EXPECT_FALSE(AttackerWinsAfter(place, *d.Holding, rule))
                    << name << ": " << MoveText(*d.Holding, n) << " is said to hold";
            }
            (anyHolds ? held : lost) += 1;
        }
        // The zone must have left moves out, on positions lost and held.
        EXPECT_GT(zones, 30) << RuleName(rule);
        EXPECT_GT(outside, 300) << RuleName(rule);
        EXPECT_GT(lost, 5) << RuleName(rule);
        EXPECT_GT(held, 5) << RuleName(rule);
    }
}

} // namespace
} // namespace fiverow
