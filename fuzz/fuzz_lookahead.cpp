// The engine's look-ahead against the literal one: on a board of any size,
// each line the search plays out (the ranked candidates and Best), played and
// taken back on one board (which checks itself after every step in this
// build), must play the same points, end the same way and give the same
// result as the line whose reply judges are all built from scratch.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzBoard.h"
#include "engine/UJudge.h"
#include "platform/Random.h"
#include "support/LookAheadFromScratch.h"

using namespace fiverow;

namespace {
// The line as told: every ply, the end and its Best, as one text.
struct Recorded final : SearchObserver {
    std::string Text;
    void Ply(int32_t ply, Side side, BoardPoint point, bool placed) override {
        Text +=
            std::to_string(ply) + "." + Symbol(side) + FormatAnswer(point) + (placed ? " " : "- ");
    }
    void Five(int32_t ply, Side side) override {
        Text += "five of " + std::string(1, Symbol(side)) + " after " + std::to_string(ply);
    }
    void LineEnd(int32_t ply, const MoveRecord& best) override {
        Text += "end after " + std::to_string(ply) + " at " + FormatAnswer(best) + " " +
                std::to_string(best.Attack) + "/" + std::to_string(best.Defence);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzBoard b = BoardFromBytes(data, size);
    platform::FixedRandom random;
    const cJudge judge(b.Cells, b.Own, random);
    const CandidateTable table = judge.FillCandidates();
    const int32_t depth = judge.DepthFor(8);
    for (int32_t i = 0; i <= ExaminedCandidates; ++i) {
        const BoardPoint p = i < ExaminedCandidates ? BoardPoint{table[i].X, table[i].Y}
                                                    : BoardPoint{judge.Best.X, judge.Best.Y};
        Recorded fast, literal;
        const MoveRecord a = judge.LookAhead(p, depth, &fast);
        platform::FixedRandom literalRandom;
        const MoveRecord l =
            LookAheadFromScratch(b.Cells, b.Own, p, depth, literalRandom, &literal);
        if (fast.Text != literal.Text || !(a == l))
            Difference(b, "the line of " + FormatAnswer(p) + " to depth " + std::to_string(depth) +
                              ":\n  incremental: " + fast.Text + " -> " + std::to_string(a.Attack) +
                              "/" + std::to_string(a.Defence) + "\n  literal:     " + literal.Text +
                              " -> " + std::to_string(l.Attack) + "/" + std::to_string(l.Defence));
    }
    return 0;
}
