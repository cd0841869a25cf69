#include "play/PatternBoard.h"

#include <cassert>

#include "solver/ThreatBoard.h"

namespace fiverow {

namespace {
static_assert(PatternBoard::Width == ThreatBoard::Width);

// The slot of a line key that holds the cell offset cells away (-4 to 4, not 0).
constexpr int SlotOf(int offset) {
    return offset < 0 ? offset + 4 : offset + 3;
}
} // namespace

PatternBoard::PatternBoard(const TBoardCells& cells, Side toMove, const Weights& weights)
    : Weigh(weights), BoardSize(cells.Size), Mover(toMove) {
    // What every four patterns make, and their worth.
    for (int code = 0; code < LineCodes; ++code) {
        const Pattern lines[4] = {
            static_cast<Pattern>(code & 7), static_cast<Pattern>((code >> 3) & 7),
            static_cast<Pattern>((code >> 6) & 7), static_cast<Pattern>((code >> 9) & 7)};
        const PointThreat threat = ThreatOf(lines);
        Scores[code] = {threat, PointWorth(Weigh, lines, threat)};
    }
    Stone.fill(Wall);
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const Cell c = CellOf({x, y});
            Stone[c] = Free;
            Order.push_back(c);
        }
    // Every key from the walls alone, then the stones one by one.
    for (const Cell c : Order)
        for (int d = 0; d < 4; ++d) {
            LineKey key = 0;
            for (int k = -4; k <= 4; ++k)
                if (k != 0 && Stone[c + k * Steps[d]] == Wall)
                    key |= static_cast<LineKey>(OffBoard << (2 * SlotOf(k)));
            Keys[c][d] = key;
        }
    for (const Cell c : Order) {
        for (int d = 0; d < 4; ++d) Refresh(c, d);
        Rescore(c);
        Add(c);
    }
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const std::optional<Side> side = SideOfSymbol(cells.At(x, y));
            if (side) Place(CellOf({x, y}), *side);
        }
    History.clear();
}

void PatternBoard::Refresh(Cell c, int d) {
    Lines[c][d] = PatternsOf(Keys[c][d]);
}

void PatternBoard::Rescore(Cell c) {
    for (int side = 0; side < 2; ++side) {
        const Scored& s = Scores[LinesCode(Lines[c][0][side], Lines[c][1][side], Lines[c][2][side],
                                           Lines[c][3][side])];
        Threat[c][side] = s.Threat;
        Worth[c][side] = s.Worth;
    }
}

void PatternBoard::Remove(Cell c) {
    for (int side = 0; side < 2; ++side) {
        --Counts[side][static_cast<int>(Threat[c][side])];
        Totals[side] -= Worth[c][side];
    }
}

void PatternBoard::Add(Cell c) {
    for (int side = 0; side < 2; ++side) {
        ++Counts[side][static_cast<int>(Threat[c][side])];
        Totals[side] += Worth[c][side];
    }
}

void PatternBoard::SetStone(Cell c, uint8_t code) {
    const bool placing = code != Free;
    if (placing) Remove(c);
    Stone[c] = code;
    for (int d = 0; d < 4; ++d)
        for (int k = -4; k <= 4; ++k) {
            if (k == 0) continue;
            const Cell n = static_cast<Cell>(c + k * Steps[d]);
            // In n's key, c lies -k cells away.
            const int shift = 2 * SlotOf(-k);
            Keys[n][d] = static_cast<LineKey>((Keys[n][d] & ~(3u << shift)) | (code << shift));
            if (Stone[n] != Free) continue;
            const std::array<Pattern, 2>& now = PatternsOf(Keys[n][d]);
            if (now == Lines[n][d]) continue;
            Remove(n);
            Lines[n][d] = now;
            Rescore(n);
            Add(n);
        }
    const int step = placing ? 1 : -1;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int n = c + dy * Width + dx;
            if (n >= 0 && n < Cells) Near[n] = static_cast<uint8_t>(Near[n] + step);
        }
    if (!placing) {
        for (int d = 0; d < 4; ++d) Refresh(c, d);
        Rescore(c);
        Add(c);
    }
}

void PatternBoard::Place(Cell c, Side side) {
    assert(Stone[c] == Free);
    SetStone(c, static_cast<uint8_t>(Index(side) + 1));
    StonesHash ^= ThreatBoard::KeyOf(c, side);
    ++StoneCount;
    History.push_back(c);
}

void PatternBoard::Play(Cell c) {
    Place(c, Mover);
    Mover = ~Mover;
#ifdef FIVEROW_CHECKS
    assert(Consistent());
#endif
}

void PatternBoard::Undo() {
    assert(!History.empty());
    const Cell c = History.back();
    History.pop_back();
    Mover = ~Mover;
    assert(Stone[c] == Index(Mover) + 1);
    StonesHash ^= ThreatBoard::KeyOf(c, Mover);
    --StoneCount;
    SetStone(c, Free);
#ifdef FIVEROW_CHECKS
    assert(Consistent());
#endif
}

PatternBoard::Cell PatternBoard::FindThreat(Side side, PointThreat threat) const {
    if (Count(side, threat) == 0) return NoCell;
    for (const Cell c : Order)
        if (Stone[c] == Free && Threat[c][Index(side)] == threat) return c;
    return NoCell;
}

bool PatternBoard::Consistent() const {
    std::array<std::array<int32_t, PointThreatCount>, 2> counts{};
    std::array<int32_t, 2> totals{};
    uint64_t hash = 0;
    for (const Cell c : Order) {
        if (Stone[c] != Free) {
            hash ^= ThreatBoard::KeyOf(c, static_cast<Side>(Stone[c] - 1));
            continue;
        }
        int near = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const uint8_t s = Stone[c + dy * Width + dx];
                near += s == 1 || s == 2;
            }
        if (near != Near[c]) return false;
        for (int d = 0; d < 4; ++d) {
            LineKey key = 0;
            for (int k = -4; k <= 4; ++k)
                if (k != 0) key |= static_cast<LineKey>(Stone[c + k * Steps[d]] << (2 * SlotOf(k)));
            if (key != Keys[c][d]) return false;
        }
        for (int side = 0; side < 2; ++side) {
            Pattern lines[4];
            for (int d = 0; d < 4; ++d) lines[d] = PatternOf(Keys[c][d], static_cast<Side>(side));
            for (int d = 0; d < 4; ++d)
                if (lines[d] != Lines[c][d][side]) return false;
            const PointThreat threat = ThreatOf(lines);
            if (threat != Threat[c][side] || PointWorth(Weigh, lines, threat) != Worth[c][side])
                return false;
            ++counts[side][static_cast<int>(threat)];
            totals[side] += Worth[c][side];
        }
    }
    return counts == Counts && totals == Totals && hash == StonesHash;
}

} // namespace fiverow
