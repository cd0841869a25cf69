// The strong level's search on several threads: the table they share never
// gives an entry made of two writes, and on threads the level still takes
// a five point and stops the opponent's (its answering within the turn on
// threads is a row of StrongLevel.AnswersWithinTheTurnOnTheClock).
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Fixtures.h"
#include "play/SearchTable.h"
#include "play/StrongLevel.h"
#include "solver/ThreatBoard.h"

namespace {

// An entry's fields, all made from its key: a torn entry shows as a
// mismatch.
struct Derived {
    int32_t Depth, Value, Move;
    SearchTable::Bound Kind;
};
Derived From(uint64_t key) {
    return {static_cast<int32_t>(key % 30), static_cast<int32_t>(key % 20001) - 10000,
            static_cast<int32_t>(key % 700),
            static_cast<SearchTable::Bound>(1 + static_cast<int>(key % 3))};
}

TEST(ParallelSearch, TheSharedTableNeverGivesAnEntryOfTwoWrites) {
    // A small table and many keys to each slot, so that writers meet.
    SearchTable table(SearchTable::MinBytes);
    constexpr int Threads = 4;
    constexpr uint64_t Keys = 64;
    std::vector<int> bad(Threads, 0), found(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            uint64_t state = 0x9e3779b97f4a7c15ULL * static_cast<uint64_t>(t + 1);
            for (int i = 0; i < 200000; ++i) {
                state = state * 6364136223846793005ULL + 1442695040888963407ULL;
                // Keys that share their slot (the low bits) and differ above them.
                const uint64_t key = ((state >> 40) % Keys) << 32 | 7;
                const Derived d = From(key);
                if (i % 2 == 0) {
                    table.Store(key, d.Depth, d.Value, d.Kind, d.Move);
                } else if (const auto e = table.Find(key)) {
                    ++found[t];
                    bad[t] += e->Depth != d.Depth || e->Value != d.Value || e->Move != d.Move ||
                              e->Kind != d.Kind;
                }
            }
        });
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < Threads; ++t) {
        EXPECT_EQ(bad[t], 0) << "thread " << t;
        EXPECT_GT(found[t], 0) << "thread " << t << " found nothing, so checked nothing";
    }
}

TEST(ParallelSearch, OnThreadsTheLevelTakesAndStopsFivePoints) {
    // Each row: x's stones, o's stones, the side to move, the point it must take.
    struct Case {
        const char* name;
        std::vector<BoardPoint> x, o;
        Side toMove;
        BoardPoint take;
    };
    const std::vector<Case> cases = {
        {"its own five",
         {{5, 5}, {6, 5}, {7, 5}, {8, 5}},
         {{4, 5}, {5, 7}, {6, 7}, {7, 7}},
         Side::X,
         {9, 5}},
        {"the opponent's five point",
         {{4, 7}, {5, 5}, {6, 5}, {10, 10}},
         {{5, 7}, {6, 7}, {7, 7}, {8, 7}},
         Side::X,
         {9, 7}},
        {"the five point in the gap of a four",
         {{8, 8}, {9, 9}, {10, 10}, {12, 12}},
         {{7, 7}, {8, 9}, {9, 8}},
         Side::O,
         {11, 11}},
    };
    for (const Case& c : cases) {
        TBoardCells cells = EmptyCells(15);
        for (const BoardPoint p : c.x) cells.At(p.X, p.Y) = 'x';
        for (const BoardPoint p : c.o) cells.At(p.X, p.Y) = 'o';
        const LevelAnswer a = StrongDecision(cells, c.toMove, {.ThinkMs = 40, .Threads = 4});
        EXPECT_EQ((BoardPoint{a.Move.X, a.Move.Y}), c.take) << c.name;
        // A five of its own is played before any search.
        if (a.Why == LevelAnswer::Reason::Search) {
            EXPECT_EQ(a.Threads, 4) << c.name;
        }
    }
}

} // namespace
