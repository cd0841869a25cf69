// Benchmarks of the engine: a pattern score, a point valuation, one greedy
// analysis, and the full decision over a position file, per position (median
// and worst) and split by the number of stones. Of the strong level: a stone
// played and taken back on its board, and its search alone (no solver) to a
// fixed depth on the middle-game positions.
//
//   build/fiverow_bench [--positions=FILE] [benchmark options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Decision.h"
#include "engine/PackedLines.h"
#include "engine/UJudge.h"
#include "engine/UPoint.h"
#include "formats/PositionFile.h"
#include "platform/TextFile.h"
#include "play/Deadline.h"
#include "play/Evaluation.h"
#include "play/SearchTable.h"
#include "play/StrongSearch.h"

using namespace fiverow;

namespace {
std::vector<PositionBlock> positions;

// A middle-game position: the first in the file with between 20 and 40 stones.
const PositionBlock& MiddleGame() {
    for (const PositionBlock& p : positions) {
        const int32_t n = cGameArray::CreateFrom(p.Cells, p.Own).CountStones('a');
        if (n >= 20 && n <= 40) return p;
    }
    return positions.front();
}

void BM_PatternScore(benchmark::State& state) {
    const cPoint scorer(cGameArray(Side::X).Cells, {10, 10}, Side::X, true);
    std::vector<LinePattern> patterns;
    const char cells[3] = {' ', 'x', 'o'};
    for (int code = 0; code < 2187; ++code) {
        LinePattern p;
        BlankPattern(p);
        for (int i = 0, c = code; i < 7; ++i, c /= 3) p[i] = cells[c % 3];
        patterns.push_back(p);
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scorer.PatternScore(patterns[i]));
        i = (i + 1) % patterns.size();
    }
}

void BM_PointValue(benchmark::State& state) {
    const PositionBlock& p = MiddleGame();
    const MoveRecord best = Decide(p.Cells, p.Own, {.LookAhead = false}).Best;
    const BoardPoint point{best.X, best.Y};
    for (auto _ : state) {
        const cPoint value(p.Cells, point, p.Own, true);
        benchmark::DoNotOptimize(value.Value);
    }
}

// The valuation the judges use: both values of a point from the board's packed lines.
void BM_PackedPointValues(benchmark::State& state) {
    const PositionBlock& p = MiddleGame();
    const MoveRecord best = Decide(p.Cells, p.Own, {.LookAhead = false}).Best;
    const BoardPoint point{best.X, best.Y};
    const PackedLines lines(p.Cells, p.Own);
    for (auto _ : state) benchmark::DoNotOptimize(lines.ValuesAt(point, true));
}

// A stone played and taken back on the board of the solver and the strong
// level, with every fact both need (the strong level's sums of worths
// among them), cycling through the free points near the stones of a
// middle-game position.
void BM_ThreatBoardPlayUndo(benchmark::State& state) {
    const PositionBlock& p = MiddleGame();
    const ThreatBoard::WorthTable worths = PointWorths({});
    const auto made = std::make_unique<ThreatBoard>(p.Cells, Rule::Freestyle, p.Own, &worths);
    ThreatBoard& board = *made;
    std::vector<ThreatBoard::Cell> near;
    for (const ThreatBoard::Cell c : board.BoardCells())
        if (board.IsCandidate(c)) near.push_back(c);
    size_t i = 0;
    for (auto _ : state) {
        board.Play(near[i]);
        board.Undo();
        i = (i + 1) % near.size();
    }
    benchmark::DoNotOptimize(board.Hash());
}

// The strong level's search alone, to depth 5 on a fresh table, one
// position of 20 to 60 stones an iteration; nodes a second as a counter.
void BM_StrongSearch(benchmark::State& state, std::vector<const PositionBlock*> group) {
    size_t i = 0;
    uint64_t nodes = 0;
    SearchTable table(SearchTable::DefaultBytes);
    const ThreatBoard::WorthTable worths = PointWorths({});
    for (auto _ : state) {
        const PositionBlock& p = *group[i];
        const auto made = std::make_unique<ThreatBoard>(p.Cells, Rule::Freestyle, p.Own, &worths);
        ThreatBoard& board = *made;
        table.Clear();
        Deadline untimed({.Depth = 5});
        StrongSearch search(board, table, untimed, {});
        std::vector<ThreatBoard::Cell> moves;
        for (const ThreatBoard::Cell c : board.BoardCells())
            if (board.IsCandidate(c)) moves.push_back(c);
        const StrongSearch::Result r = search.Run(moves, 5);
        nodes += r.Nodes;
        benchmark::DoNotOptimize(r.Best);
        i = (i + 1) % group.size();
    }
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_GreedyAnalysis(benchmark::State& state) {
    const PositionBlock& p = MiddleGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decide(p.Cells, p.Own, {.LookAhead = false}).Best);
    }
}

// The full decision, one position an iteration, cycling through the group.
void BM_Decision(benchmark::State& state, std::vector<const PositionBlock*> group) {
    platform::FrozenClock clock; // the budget never ends an examination here
    std::vector<double> times;
    size_t i = 0;
    for (auto _ : state) {
        const PositionBlock& p = *group[i];
        const auto start = std::chrono::steady_clock::now();
        const MoveRecord answer = Decide(p.Cells, p.Own, {.Clock = &clock}).Answer;
        benchmark::DoNotOptimize(answer);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1e6);
        i = (i + 1) % group.size();
    }
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
    state.counters["positions"] = static_cast<double>(group.size());
}
} // namespace

int main(int argc, char** argv) {
    std::string file = FIVEROW_BENCH_POSITIONS;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--positions=", 12) == 0)
            file = argv[i] + 12;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

    const Result<std::string> read = platform::ReadWholeFile(file);
    if (!read) {
        std::cerr << "fiverow_bench: " << file << ": " << read.Error() << "\n";
        return 2;
    }
    auto parsed = ParsePositions(*read, file);
    if (!parsed || parsed.Value().empty()) {
        std::cerr << "fiverow_bench: " << (parsed ? file + ": no positions" : parsed.Error())
                  << "\n";
        return 2;
    }
    positions = std::move(parsed.Value());
    std::erase_if(positions, [](const PositionBlock& p) {
        return cGameArray::CreateFrom(p.Cells, p.Own).IsEmpty(); // the opening is a random draw
    });

    benchmark::RegisterBenchmark("PatternScore", BM_PatternScore);
    benchmark::RegisterBenchmark("PointValue", BM_PointValue);
    benchmark::RegisterBenchmark("PackedPointValues", BM_PackedPointValues);
    benchmark::RegisterBenchmark("GreedyAnalysis", BM_GreedyAnalysis);

    struct Group {
        const char* name;
        std::vector<const PositionBlock*> members;
    };
    std::vector<Group> groups = {{"Decision/all", {}},           {"Decision/search", {}},
                                 {"Decision/stones:0-20", {}},   {"Decision/stones:21-60", {}},
                                 {"Decision/stones:61-100", {}}, {"Decision/stones:101+", {}}};
    for (const PositionBlock& p : positions) {
        const int32_t n = cGameArray::CreateFrom(p.Cells, p.Own).CountStones('a');
        groups[0].members.push_back(&p);
        if (Decide(p.Cells, p.Own, {.LookAhead = false}).Best.Total <= StrengthGate)
            groups[1].members.push_back(&p);
        groups[n <= 20 ? 2 : n <= 60 ? 3 : n <= 100 ? 4 : 5].members.push_back(&p);
    }
    for (const Group& g : groups) {
        if (g.members.empty()) continue;
        benchmark::RegisterBenchmark(g.name, BM_Decision, g.members)
            ->UseManualTime()
            ->Iterations(static_cast<benchmark::IterationCount>(g.members.size()))
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("ThreatBoardPlayUndo", BM_ThreatBoardPlayUndo);
    std::vector<const PositionBlock*> middle;
    for (const PositionBlock& p : positions) {
        const int32_t n = cGameArray::CreateFrom(p.Cells, p.Own).CountStones('a');
        if (n >= 20 && n <= 60 && middle.size() < 20) middle.push_back(&p);
    }
    if (!middle.empty())
        benchmark::RegisterBenchmark("StrongSearch/depth:5", BM_StrongSearch, middle)
            ->Iterations(static_cast<benchmark::IterationCount>(middle.size()))
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
