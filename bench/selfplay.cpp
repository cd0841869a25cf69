// Self-play of the strong level for the training of its evaluation (a
// data-making tool, not a test): GAMES games of the strong level against
// itself at NODES nodes a move, on SIZE by SIZE under RULE, on one search
// thread each, JOBS at a time. Game g starts from opening g (taken in turn)
// of OPENINGS, a file of move strings on 15 by 15 (bench/openings.txt),
// placed about the board's centre, then two plies drawn at random next to
// the stones from SEED and g, so that every run makes the same file and
// few games repeat. One game a line, in the order of g:
//
//     SIZE RULE WINNER STONES MOVE MOVE ...
//
// WINNER is x, o or - (no five); STONES, the moves before the first the
// strong level chose; a move is x,y (from 1), and each of the strong
// level's is followed by =V, the search's value for its side before it
// (=W where it proved its win, =L its loss). The standard error tells the
// games made as they end.
//
//   build/fiverow_selfplay [--games N] [--nodes N] [--size N] [--rule R]
//                          [--jobs N] [--seed N] [--openings FILE] > games.txt
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/UGameArray.h"
#include "formats/MoveString.h"
#include "platform/Parallel.h"
#include "platform/TextFile.h"
#include "play/StrongLevel.h"

using namespace fiverow;

namespace {
constexpr int RandomPlies = 2;
constexpr int32_t OpeningSize = 15;

struct Options {
    int Games = 1000;
    uint64_t Nodes = 20000;
    int32_t Size = 15;
    Rule Played = Rule::Freestyle;
    unsigned Jobs = 1;
    uint32_t Seed = 1;
    std::string Openings = "bench/openings.txt";
};

// A free point next to a stone (within two points), drawn from draw.
BoardPoint RandomNear(const TBoardCells& cells, std::mt19937& draw) {
    std::vector<BoardPoint> near;
    for (int32_t y = 1; y <= cells.Size; ++y)
        for (int32_t x = 1; x <= cells.Size; ++x) {
            if (cells.At(x, y) != ' ') continue;
            bool by = false;
            for (int32_t dy = -2; dy <= 2 && !by; ++dy)
                for (int32_t dx = -2; dx <= 2 && !by; ++dx) {
                    const int32_t a = x + dx, b = y + dy;
                    by = a >= 1 && b >= 1 && a <= cells.Size && b <= cells.Size &&
                         cells.At(a, b) != ' ';
                }
            if (by) near.push_back({x, y});
        }
    return near[draw() % near.size()];
}

std::string Game(const Options& o, const std::vector<BoardPoint>& opening, int g) {
    TBoardCells cells = EmptyCells(o.Size);
    const int32_t shift = (o.Size + 1) / 2 - (OpeningSize + 1) / 2;
    Side mover = Side::X;
    std::string moves;
    const auto play = [&](BoardPoint p) {
        cells.At(p.X, p.Y) = Symbol(mover);
        moves += ' ' + std::to_string(p.X) + ',' + std::to_string(p.Y);
        mover = ~mover;
    };
    for (const BoardPoint& p : opening) play({p.X + shift, p.Y + shift});
    std::mt19937 draw(o.Seed * 1000003u + static_cast<uint32_t>(g));
    for (int i = 0; i < RandomPlies && !WinnerUnder(cells, o.Played); ++i)
        play(RandomNear(cells, draw));
    const size_t stones = opening.size() + RandomPlies;
    StrongPlayer player;
    std::optional<Side> winner = WinnerUnder(cells, o.Played);
    for (int ply = 0; !winner && ply < o.Size * o.Size; ++ply) {
        const LevelAnswer a = player.Decide(cells, mover, {.Nodes = o.Nodes, .Played = o.Played});
        if (a.Move.X < 1 || cells.At(a.Move.X, a.Move.Y) != ' ') break;
        const std::string value = a.Known == LevelAnswer::Outcome::Win    ? "W"
                                  : a.Known == LevelAnswer::Outcome::Loss ? "L"
                                                                          : std::to_string(a.Score);
        play({a.Move.X, a.Move.Y});
        moves += '=' + value;
        winner = WinnerUnder(cells, o.Played);
    }
    return std::to_string(o.Size) + ' ' + RuleName(o.Played) + ' ' +
           (winner ? std::string(1, Symbol(*winner)) : "-") + ' ' + std::to_string(stones) + moves;
}

int Usage() {
    std::cerr << "usage: fiverow_selfplay [--games N] [--nodes N] [--size N] [--rule R] "
                 "[--jobs N] [--seed N] [--openings FILE] > games.txt\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--games" && more)
            o.Games = std::atoi(argv[++i]);
        else if (a == "--nodes" && more)
            o.Nodes = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--size" && more)
            o.Size = std::atoi(argv[++i]);
        else if (a == "--rule" && more) {
            const std::optional<Rule> r = RuleNamed(argv[++i]);
            if (!r) return Usage();
            o.Played = *r;
        } else if (a == "--jobs" && more)
            o.Jobs = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (a == "--seed" && more)
            o.Seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--openings" && more)
            o.Openings = argv[++i];
        else
            return Usage();
    }
    if (o.Games < 1 || o.Nodes < 1 || o.Jobs < 1 || o.Size < OpeningSize || o.Size > MaxBoardSize)
        return Usage();
    const Result<std::string> text = platform::ReadWholeFile(o.Openings);
    if (!text) {
        std::cerr << "fiverow_selfplay: " << text.Error() << "\n";
        return 2;
    }
    const RecordsRead read = ReadMoveStrings(*text, {.Size = OpeningSize});
    std::vector<std::vector<BoardPoint>> openings;
    for (const GameRead& g : read.Games) {
        if (!g.Game) {
            std::cerr << "fiverow_selfplay: " << o.Openings << ": opening " << g.Index
                      << " cannot be read\n";
            return 2;
        }
        std::vector<BoardPoint> stones;
        for (const auto& m : g.Game->Moves) stones.push_back(m.Point);
        openings.push_back(stones);
    }
    if (openings.empty()) {
        std::cerr << "fiverow_selfplay: " << o.Openings << " holds no opening\n";
        return 2;
    }
    std::vector<std::string> lines(static_cast<size_t>(o.Games));
    std::atomic<int> done{0};
    std::mutex told;
    platform::ParallelFor(lines.size(), o.Jobs, [&](size_t g) {
        lines[g] = Game(o, openings[g % openings.size()], static_cast<int>(g));
        const int n = ++done;
        if (n % 100 == 0 || n == o.Games) {
            const std::lock_guard<std::mutex> hold(told);
            std::cerr << "fiverow_selfplay: " << n << " of " << o.Games << " games\n";
        }
    });
    for (const std::string& line : lines) std::cout << line << "\n";
    return 0;
}
