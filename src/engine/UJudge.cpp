#include "engine/UJudge.h"

#include <algorithm>

#include "engine/PatternTable.h"
#include "engine/UPoint.h"

namespace fiverow {

int32_t OpeningFirst(int32_t size) {
    if (size == BoardSize) return 5; // 5 to 14 on 20 by 20, as the engine always drew
    return 1 + (size - size / 2) / 2;
}

namespace {
// The first free point of the board not in excluded, in scan order from
// start (row by row, then by column, going round past the last point), or
// no point.
MoveRecord FirstFreeFrom(const SearchBoard& board, BoardPoint start,
                         const CandidateRows& excluded) {
    const int32_t n = board.Size();
    const int32_t from = (start.Y - 1) * n + (start.X - 1);
    for (int32_t i = 0; i < n * n; ++i) {
        const int32_t at = (from + i) % (n * n);
        const BoardPoint point{at % n + 1, at / n + 1};
        if (board.IsFree(point) && !HasPoint(excluded, point)) return {point.X, point.Y};
    }
    return {};
}
} // namespace

MoveRecord Analyse(const SearchBoard& board, Side side, platform::RandomSource& random,
                   SearchObserver* observer, SearchCounts& counts, const CandidateRows* excluded) {
    MoveRecord best;
    if (board.StoneCount() == 0) {
        random.Reseed();
        const double r1 = random.Next();
        const double r2 = random.Next();
        const int32_t n = board.Size();
        const int32_t first = OpeningFirst(n);
        best.X = first + static_cast<int32_t>((n / 2) * r1);
        best.Y = first + static_cast<int32_t>((n / 2) * r2);
        if (excluded && HasPoint(*excluded, {best.X, best.Y}))
            return FirstFreeFrom(board, {best.X, best.Y}, *excluded);
        return best; // no point has a stone next to it
    }
    // Each point is valued with the side's stone tried on it, on a copy of the
    // cells; the board's lines give the same values without the copies. On a
    // board that holds a five the trial stone is refused everywhere.
    const PackedLines& lines = board.LinesFor(side);
    const bool placed = !board.HoldsFive();
    CandidateRows near = NearStones(board.Stones(), board.Size());
    if (excluded) {
        near = Without(near, *excluded);
        if (NoPoint(near)) return FirstFreeFrom(board, {1, 1}, *excluded);
    }
    ForEachCandidate(near, [&](BoardPoint point) {
        const PointValues values = lines.ValuesAt(point, placed);
        ++counts.Valued;
        if (observer) observer->Valued(point, values.Attack, values.Defence);
        const MoveRecord candidate{point.X,       point.Y,        values.Attack + values.Defence,
                                   values.Attack, values.Defence, Symbol(side)};
        if (best.Total <= candidate.Total) best = candidate;
    });
    return best;
}

cJudge::cJudge(const TBoardCells& cells, Side own, platform::RandomSource& random,
               SearchObserver* observer, const CandidateRows& excluded)
    : Own(own), Other(~own), Random(&random), Excluded(excluded), Excludes(!NoPoint(excluded)),
      Search(cells) {
    Best = Analyse(Search, Own, random, observer, Work, Excludes ? &Excluded : nullptr);
}

int32_t cJudge::AttackValue(BoardPoint point) const {
    if (!Board().InBounds(point.X, point.Y)) return cPoint(Board().Cells, point, Own, true).Value;
    return Search.LinesFor(Own).AttackAt(point, !Search.HoldsFive() && Search.IsFree(point));
}

MoveRecord cJudge::LookAhead(BoardPoint point, int32_t depth, SearchObserver* observer) const {
    return Line(Own, Best, point, depth, 0, observer);
}

MoveRecord cJudge::Line(Side side, const MoveRecord& best, BoardPoint point, int32_t depth,
                        int32_t ply, SearchObserver* observer) const {
    if (depth <= 0) {
        if (observer) observer->LineEnd(ply, best);
        return best;
    }
    if (Search.HoldsFive()) {
        MoveRecord result;
        if (depth % 2 == 0)
            result.Defence = WinMarker;
        else
            result.Attack = WinMarker;
        if (observer) observer->Five(ply, *SideOfSymbol(Search.Board().Winner()));
        return result;
    }
    // The ply: the side places its stone (refused off the board or on a
    // stone), then the other side's judge replies on the board it leaves.
    const bool placed = Search.IsFree(point);
    if (observer) observer->Ply(ply + 1, side, point, placed);
    ++Work.Plies;
    const char was = placed ? Search.Play(point, side) : ' ';
    const MoveRecord reply = Analyse(Search, ~side, *Random, nullptr, Work);
    const MoveRecord result = Line(~side, reply, {reply.X, reply.Y}, depth - 1, ply + 1, observer);
    if (placed) Search.TakeBack(point, was);
    return result;
}

CandidateTable cJudge::FillCandidates() const {
    // Every free point next to a stone, in scan order; at most one a cell.
    std::array<MoveRecord, MaxBoardSize * MaxBoardSize> found;
    size_t count = 0;
    ForEachCandidate(Without(NearStones(Search.Stones(), Search.Size()), Excluded),
                     [&](BoardPoint point) {
                         MoveRecord slot;
                         slot.X = point.X;
                         slot.Y = point.Y;
                         slot.Total = Search.LinesFor(Own).AttackAt(point, !Search.HoldsFive());
                         found[count++] = slot;
                     });
    // A stable sort by value, largest first (equal values stay in scan order):
    // the order a stable bubble sort of the table gives, with the highest 250
    // kept when there are more.
    for (size_t i = 1; i < count; ++i) {
        const MoveRecord moving = found[i];
        size_t j = i;
        while (j > 0 && found[j - 1].Total < moving.Total) {
            found[j] = found[j - 1];
            --j;
        }
        found[j] = moving;
    }
    CandidateTable table; // empty slots: -1, -1
    for (size_t i = 0; i < count && i < table.size(); ++i) table[i] = found[i];
    return table;
}

int32_t cJudge::DepthFor(int32_t depth) const {
    const int32_t stones = Search.StoneCount();
    if (stones > VeryCrowdedStones) return VeryCrowdedDepth;
    if (stones > CrowdedStones) return CrowdedDepth;
    return depth;
}

MoveRecord cJudge::ChooseMove(int32_t depth, const SearchSettings& settings) const {
    platform::Clock& clock = settings.Clock ? *settings.Clock : platform::DefaultClock();
    SearchObserver* observer = settings.Observer;
    const int64_t start = clock.NowMs();
    const bool decided = Best.Total > StrengthGate;
    if (observer) observer->Gate(Best, decided);
    if (decided) {
        if (observer) observer->Answered(Best, AnswerReason::StrengthGate);
        return Best;
    }
    const CandidateTable table = FillCandidates();
    const int32_t lineDepth = DepthFor(depth);
    if (observer) observer->Depth(Search.StoneCount(), lineDepth);
    return ExamineCandidates(
        table, lineDepth, Best, start, clock, settings.BudgetMs,
        [this, observer](BoardPoint point, int32_t d) {
            return Line(Own, Best, point, d, 0, observer);
        },
        observer, Search.StoneCount() == 0 ? AnswerReason::Opening : AnswerReason::FallBack);
}

} // namespace fiverow
