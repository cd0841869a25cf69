// The fast valuation against the literal one: on a board of any size, every
// point the judge values must have cPoint's attack and defence values, and the
// judge's Best must be the greedy choice made from cPoint's values.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzBoard.h"
#include "engine/UJudge.h"
#include "engine/UPoint.h"
#include "platform/Random.h"

using namespace fiverow;

namespace {
struct Told final : SearchObserver {
    std::vector<BoardPoint> Points;
    std::vector<int32_t> Attack, Defence;
    void Valued(BoardPoint p, int32_t attack, int32_t defence) override {
        Points.push_back(p);
        Attack.push_back(attack);
        Defence.push_back(defence);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzBoard b = BoardFromBytes(data, size);
    const Side own = b.Own, other = ~own;
    Told told;
    platform::FixedRandom random;
    const cJudge judge(b.Cells, own, random, &told);
    // The literal greedy choice: every free point with a stone next to it, in
    // scan order, a later point winning a tie.
    const cGameArray board = cGameArray::CreateFrom(b.Cells, own);
    MoveRecord best;
    InitMove(best);
    size_t valued = 0;
    const int32_t n = b.Cells.Size;
    for (int32_t y = 1; y <= n; ++y)
        for (int32_t x = 1; x <= n; ++x) {
            const BoardPoint p{x, y};
            if (!board.IsFree(p) || !board.HasStoneNear(p, 1)) continue;
            const int32_t attack = cPoint(b.Cells, p, own, true).Value;
            const int32_t defence = cPoint(b.Cells, p, other, false).Value;
            const std::string at = "point " + FormatAnswer(p);
            if (valued >= told.Points.size() || !(told.Points[valued] == p))
                Difference(b, "the judge did not value " + at + " in scan order");
            if (told.Attack[valued] != attack)
                Difference(b, at + ": attack " + std::to_string(told.Attack[valued]) +
                                  ", literal " + std::to_string(attack));
            if (told.Defence[valued] != defence)
                Difference(b, at + ": defence " + std::to_string(told.Defence[valued]) +
                                  ", literal " + std::to_string(defence));
            ++valued;
            const MoveRecord candidate{x, y, attack + defence, attack, defence, Symbol(own)};
            if (best.Total <= candidate.Total) best = candidate;
        }
    if (valued != told.Points.size())
        Difference(b, "the judge valued " + std::to_string(told.Points.size()) +
                          " points, the literal test finds " + std::to_string(valued));
    if (valued > 0 && !(judge.Best == best))
        Difference(b, "Best " + FormatAnswer(judge.Best) + " total " +
                          std::to_string(judge.Best.Total) + ", literal " + FormatAnswer(best) +
                          " total " + std::to_string(best.Total));
    return 0;
}
