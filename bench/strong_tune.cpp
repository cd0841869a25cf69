// The strong level's tuning match: the default weights against weights
// changed on the command line, in games played in this process at a fixed
// number of nodes a move (so that every run plays the same games), from
// fixed openings of three stones near the centre, each opening twice with
// the sides swapped. Prints the changed weights' score (a win 1, a draw
// 1/2). A figure, not a test.
//
//   fiverow_strong_tune [--openings N] [--nodes N] [--size N] [--jobs N]
//                       [mover=P] [line.K=W] [threat.K=W] ...
// line.K: the worth of line pattern K (0 none, 1 two, 2 open two, 3 three,
// 4 open three, 5 four, 6 open four, 7 five); threat.K: the bonus of point
// threat K (0 none, 1 minor, 2 open three, 3 double three, 4 four, 5 four
// and open three, 6 open four, 7 five); mover: the side to move's worth in
// percent.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "WeightArgs.h"
#include "engine/UGameArray.h"
#include "play/StrongLevel.h"

namespace {
using namespace fiverow;

struct Opening {
    std::vector<BoardPoint> Stones;
};

std::vector<Opening> Openings(int count, int32_t size) {
    std::mt19937 draw(static_cast<uint32_t>(size) * 7919u);
    std::vector<Opening> result;
    std::set<std::vector<int>> seen;
    const int32_t low = size / 2 - 1;
    while (static_cast<int>(result.size()) < count) {
        Opening o;
        std::vector<int> key;
        while (o.Stones.size() < 3) {
            const BoardPoint p{low + static_cast<int32_t>(draw() % 5),
                               low + static_cast<int32_t>(draw() % 5)};
            bool taken = false;
            for (const BoardPoint& q : o.Stones) taken = taken || q == p;
            if (taken) continue;
            o.Stones.push_back(p);
            key.push_back(p.X * 100 + p.Y);
        }
        if (seen.insert(key).second) result.push_back(o);
    }
    return result;
}

// 1: the changed weights won, 0: lost, and 1/2 a draw, as twice the score.
int Game(const Opening& opening, int32_t size, uint64_t nodes, const Weights& changed,
         bool changedFirst) {
    TBoardCells cells = EmptyCells(size);
    Side mover = Side::X;
    for (const BoardPoint& p : opening.Stones) {
        cells.At(p.X, p.Y) = Symbol(mover);
        mover = ~mover;
    }
    StrongPlayer base, other(changed);
    for (int ply = 3; ply < size * size; ++ply) {
        const bool changedMoves = (mover == Side::X) == changedFirst;
        StrongPlayer& player = changedMoves ? other : base;
        const LevelAnswer a = player.Decide(cells, mover, {.Nodes = nodes});
        if (a.Move.X < 1 || cells.At(a.Move.X, a.Move.Y) != ' ') return 1;
        cells.At(a.Move.X, a.Move.Y) = Symbol(mover);
        if (FiveOwner(cells)) return changedMoves ? 2 : 0;
        mover = ~mover;
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    int openings = 20, jobs = 2;
    uint64_t nodes = 20000;
    int32_t size = 15;
    Weights changed;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--openings" && i + 1 < argc)
            openings = std::atoi(argv[++i]);
        else if (arg == "--nodes" && i + 1 < argc)
            nodes = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--size" && i + 1 < argc)
            size = std::atoi(argv[++i]);
        else if (arg == "--jobs" && i + 1 < argc)
            jobs = std::atoi(argv[++i]);
        else if (!SetWeight(changed, arg)) {
            std::fprintf(stderr, "fiverow_strong_tune: not an option or weight: %s\n", arg.c_str());
            return 2;
        }
    }
    if (size < MinBoardSize || size > MaxBoardSize || openings < 1 || jobs < 1 || nodes < 1) {
        std::fprintf(stderr, "fiverow_strong_tune: bad --size, --openings, --jobs or --nodes\n");
        return 2;
    }
    const std::vector<Opening> all = Openings(openings, size);
    std::atomic<int> next{0}, doubled{0}, wins{0}, losses{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t)
        threads.emplace_back([&] {
            for (int g = next++; g < 2 * openings; g = next++) {
                const int r = Game(all[g / 2], size, nodes, changed, g % 2 == 0);
                doubled += r;
                wins += r == 2;
                losses += r == 0;
            }
        });
    for (std::thread& t : threads) t.join();
    const int games = 2 * openings;
    std::printf("changed weights against the defaults, %d games on %d by %d at %llu nodes: "
                "%d wins, %d losses, %d draws; score %.1f %%\n",
                games, size, size, static_cast<unsigned long long>(nodes), wins.load(),
                losses.load(), games - wins - losses, 50.0 * doubled / games);
    return 0;
}
