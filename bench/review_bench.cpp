// Benchmarks of the review of whole games: the review of a file of games
// against deciding the same positions as --positions does, the review on two
// jobs against one, the review without the threat solver's facts against the
// review with them, and the solver alone over every position (nodes a
// second, table hits, proven entries, the share decided).
//
//   build/fiverow_review_bench [--records=DIR] [benchmark options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/Review.h"
#include "engine/Decision.h"
#include "formats/RecordFile.h"
#include "platform/TextFile.h"
#include "solver/ProofTable.h"
#include "solver/ThreatSolver.h"

using namespace fiverow;

namespace {
RecordsRead games;

struct Board {
    TBoardCells Cells;
    Side Own;
};
std::vector<Board> boards; // every position the review decides

void BM_Review(benchmark::State& state) {
    const ReviewOptions options{.Jobs = static_cast<unsigned>(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(ReviewFile(games, options).Games.size());
    state.counters["positions"] = static_cast<double>(boards.size());
}

// One job, with the solver's facts (1) and without them (0).
void BM_ReviewFacts(benchmark::State& state) {
    const ReviewOptions options{.Jobs = 1, .Facts = state.range(0) != 0};
    for (auto _ : state) benchmark::DoNotOptimize(ReviewFile(games, options).Games.size());
    state.counters["positions"] = static_cast<double>(boards.size());
}

// The solver's win (fours, else threats) of the side to move on every
// position, with the review's limits (0) and with its own (1), each game's
// positions on one table as the review searches them: nodes a second, the
// share of table lookups that found their position, the entries proven (the
// proof trees' size), and the share of positions decided.
void SolverRun(benchmark::State& state, const ThreatLimits& limits, Rule rule) {
    uint64_t nodes = 0, hits = 0, lookups = 0, proven = 0, decided = 0, searched = 0;
    for (auto _ : state)
        for (const GameRead& g : games.Games) {
            ProofTable table(ReviewTableBytes);
            for (size_t m = 0; m <= g.Game->Moves.size(); ++m) {
                ThreatSolver solver(BoardAfter(*g.Game, m), limits, &table, rule);
                const WinAnswer win = solver.Win(SideAfter(*g.Game, m));
                benchmark::DoNotOptimize(win.Outcome);
                nodes += solver.Nodes();
                decided += win.Outcome != WinAnswer::Result::Undecided;
                ++searched;
            }
            hits += table.Hits();
            lookups += table.Lookups();
            proven += table.ProvenEntries();
        }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["hits"] = lookups ? static_cast<double>(hits) / static_cast<double>(lookups) : 0;
    state.counters["proven"] =
        static_cast<double>(proven) / static_cast<double>(state.iterations());
    state.counters["decided"] = static_cast<double>(decided) / static_cast<double>(searched);
    state.counters["positions"] =
        static_cast<double>(searched) / static_cast<double>(state.iterations());
}

void BM_Solver(benchmark::State& state) {
    SolverRun(state, state.range(0) ? ThreatLimits{} : ReviewLimits, Rule::Freestyle);
}

// The same positions with the solver's own limits under each rule (0
// freestyle, 1 standard, 2 renju): what exact fives and black's forbidden
// points cost.
void BM_SolverRule(benchmark::State& state) {
    SolverRun(state, ThreatLimits{}, static_cast<Rule>(state.range(0)));
}

// The positions of the review decided one after another, as --positions decides them.
void BM_Positions(benchmark::State& state) {
    for (auto _ : state)
        for (const Board& b : boards) {
            platform::SystemRandom random;
            benchmark::DoNotOptimize(Decide(b.Cells, b.Own, {.Random = &random}).Answer);
        }
    state.counters["positions"] = static_cast<double>(boards.size());
}
} // namespace

int main(int argc, char** argv) {
    std::string dir = FIVEROW_BENCH_RECORDS;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--records=", 10) == 0)
            dir = argv[i] + 10;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const Result<std::string> read = platform::ReadWholeFile(file);
        if (!read) continue;
        for (GameRead& g : ReadRecords(*read).Games) {
            if (!g.Game) continue;
            g.Index = games.Games.size() + 1;
            games.Games.push_back(std::move(g));
        }
    }
    if (games.Games.empty()) {
        std::cerr << "fiverow_review_bench: " << dir << ": no games\n";
        return 2;
    }
    for (const GameRead& g : games.Games) {
        const GameRecord& game = *g.Game;
        for (size_t m = 0; m <= game.Moves.size(); ++m)
            if (m < game.Moves.size() || !GameIsOver(game))
                boards.push_back({BoardAfter(game, m), SideAfter(game, m)});
    }

    benchmark::RegisterBenchmark("Review/positions", BM_Positions)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Review/jobs", BM_Review)
        ->Arg(1)
        ->Arg(2)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Review/facts", BM_ReviewFacts)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Solver/limits", BM_Solver)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Solver/rule", BM_SolverRule)
        ->Arg(0)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
