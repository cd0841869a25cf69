#include "engine/UJudge.h"

#include <algorithm>

#include "engine/PatternTable.h"
#include "engine/UPoint.h"

namespace fiverow {

namespace {
bool PlainSymbols(char own, char other) {
    return (own == 'x' && other == 'o') || (own == 'o' && other == 'x');
}
} // namespace

cJudge::cJudge(const TBoardCells& cells, char own, char other, platform::RandomSource& random,
               SearchObserver* observer)
    : Board(cGameArray::CreateFrom(cells, own)), Own(own), Other(other), Best{}, Random(&random),
      Five(Board.Winner() != 'n'), Packed(cells, own, other), Stones(StoneRows(cells)) {
    InitMove(Best);
    Analyse(observer);
}

// The board of the next ply differs from this one by one stone at most, so its
// lines, stones and five are this judge's, brought up to date.
cJudge::cJudge(const cJudge& parent, BoardPoint point, bool placed)
    : Board(cGameArray::CreateFrom(parent.Board.Cells, parent.Other)), Own(parent.Other),
      Other(parent.Own), Best{}, Random(parent.Random), Five(false), Packed(parent.Packed),
      Stones(parent.Stones) {
    InitMove(Best);
    Packed.SwapSides();
    if (placed) {
        Board.Cells.At(point.X, point.Y) = parent.Own;
        Packed.PlaceOnFree(point, StateOther);
        Stones[point.Y - 1] |= 1u << (point.X - 1);
        Five = Board.FiveThrough(point); // the board before held none
    }
    Analyse(nullptr);
}

void cJudge::Analyse(SearchObserver* observer) {
    if (std::all_of(Stones.begin(), Stones.end(), [](uint32_t row) { return row == 0; })) {
        Random->Reseed();
        const double r1 = Random->Next();
        const double r2 = Random->Next();
        InitMove(Best);
        // A point of the board's middle half: on 20 by 20, 5 + a whole 10 r.
        const int32_t n = Board.Size();
        Best.X = n / 4 + static_cast<int32_t>((n / 2) * r1);
        Best.Y = n / 4 + static_cast<int32_t>((n / 2) * r2);
        return; // no point has a stone next to it
    }
    // Each point is valued with the side's stone tried on it, on a copy of the
    // cells; the board's lines give the same values without the copies. On a
    // board that holds a five the trial stone is refused everywhere.
    ForEachCandidate(NearStones(Stones, Board.Size()), [&](BoardPoint point) {
        const PointValues values = Packed.ValuesAt(point, !Five);
        if (observer) observer->Valued(point, values.Attack, values.Defence);
        const MoveRecord candidate{point.X,       point.Y,        values.Attack + values.Defence,
                                   values.Attack, values.Defence, Own};
        if (Best.Total <= candidate.Total) Best = candidate;
    });
}

int32_t cJudge::AttackValue(BoardPoint point) const {
    if (!Board.InBounds(point.X, point.Y)) {
        TBoardCells cells;
        Board.CopyCells(cells);
        return cPoint(cells, point, Own, Other, true).Value;
    }
    return Packed.AttackAt(point, !Five && Board.IsFree(point));
}

MoveRecord cJudge::LookAhead(BoardPoint point, int32_t depth, SearchObserver* observer) const {
    return Line(point, depth, 0, observer);
}

MoveRecord cJudge::Line(BoardPoint point, int32_t depth, int32_t ply, SearchObserver* observer,
                        bool fromScratch) const {
    MoveRecord result;
    InitMove(result);
    if (depth <= 0) {
        if (observer) observer->LineEnd(ply, Best);
        return Best;
    }
    if (Five) {
        if (depth % 2 == 0)
            result.Defence = WinMarker;
        else
            result.Attack = WinMarker;
        if (observer) observer->Five(ply, Board.Winner());
        return result;
    }
    // The ply: the judge's side places its stone (refused off the board or on
    // a stone; the board holds no five), then the other side's judge replies.
    const bool placed = Board.IsFree(point);
    if (observer) observer->Ply(ply + 1, Own, point, placed);
    // The reply judge is brought up to date from this one only when the two
    // sides are 'x' and 'o'. A stone of any other symbol is no stone to the
    // board's rules: no neighbour for the candidates, no part of a five, and
    // its cell stays free, while the update from this judge would count it as
    // a stone. So for other symbols the reply judge is built from scratch
    // (as it is for every ply when fromScratch asks for it).
    auto next = [&]() {
        if (!fromScratch && PlainSymbols(Own, Other)) return cJudge(*this, point, placed);
        TBoardCells cells = Board.Cells;
        if (placed) cells.At(point.X, point.Y) = Own;
        return cJudge(cells, Other, Own, *Random);
    };
    const cJudge reply = next();
    return reply.Line({reply.Best.X, reply.Best.Y}, depth - 1, ply + 1, observer, fromScratch);
}

MoveRecord cJudge::LookAheadFromScratch(BoardPoint point, int32_t depth,
                                        SearchObserver* observer) const {
    return Line(point, depth, 0, observer, true);
}

CandidateTable cJudge::FillCandidates() const {
    // Every free point next to a stone, in scan order; at most one a cell.
    std::array<MoveRecord, MaxBoardSize * MaxBoardSize> found;
    size_t count = 0;
    ForEachCandidate(NearStones(Stones, Board.Size()), [&](BoardPoint point) {
        MoveRecord slot;
        InitMove(slot);
        slot.X = point.X;
        slot.Y = point.Y;
        slot.Total = Packed.AttackAt(point, !Five);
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
    CandidateTable table;
    for (MoveRecord& slot : table) InitMove(slot);
    for (size_t i = 0; i < count && i < table.size(); ++i) table[i] = found[i];
    return table;
}

int32_t cJudge::DepthFor(int32_t depth) const {
    const int32_t stones = Board.CountStones('a');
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
    if (observer) observer->Depth(Board.CountStones('a'), lineDepth);
    return ExamineCandidates(
        table, lineDepth, Best, start, clock, settings.BudgetMs,
        [this, observer](BoardPoint point, int32_t d) { return Line(point, d, 0, observer); },
        observer);
}

} // namespace fiverow
