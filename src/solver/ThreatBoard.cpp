/*
 * Keeps stone counts for the windows of five and sorts those windows into sets by side and level,
 * so that questions about five points and four moves read short lists. Play and Undo go through
 * Change, which updates the up to 20 windows holding one cell, and Apply, which moves a window
 * between sets when its membership changes. The queries then walk one set, and where six does not
 * win they drop windows with an own stone just beyond an end. The constructor itself fills the
 * board through Play.
 */
#include "solver/ThreatBoard.h"

#include <cassert>
#include <memory>
#include <mutex>

#include "solver/Forbidden.h"

namespace fiverow {

namespace {
// The sets a window belongs to for the stones of x and o in it: bit
// side * 3 + level, level 0 for two stones of the side, 1 for three, 2 for
// four, each with none of the other side's.
constexpr std::array<std::array<uint8_t, 6>, 6> MembersTable = [] {
    std::array<std::array<uint8_t, 6>, 6> table{};
    for (int x = 0; x <= 5; ++x)
        for (int o = 0; o <= 5; ++o) {
            uint8_t bits = 0;
            // Three x and no o give bit 1; four o and no x give bit 3 + 4 - 2 = 5. Windows with
            // fewer than two stones, with five, or with stones of both sides get no bit.
            if (o == 0 && x >= 2 && x <= 4) bits |= static_cast<uint8_t>(1u << (x - 2));
            if (x == 0 && o >= 2 && o <= 4) bits |= static_cast<uint8_t>(1u << (3 + o - 2));
            table[x][o] = bits;
        }
    return table;
}();
} // namespace

const ThreatBoard::Geometry& ThreatBoard::GeometryOf(int32_t size) {
    static std::array<std::unique_ptr<Geometry>, MaxBoardSize + 1> made;
    static std::array<std::once_flag, MaxBoardSize + 1> once;
    // Boards made on several threads may ask for the same size at once: one builds the geometry
    // and the others wait for it.
    std::call_once(once[size], [size] {
        auto g = std::make_unique<Geometry>();
        auto on = [size](int c) {
            const BoardPoint p = PointOf(static_cast<Cell>(c));
            return p.X >= 1 && p.X <= size && p.Y >= 1 && p.Y <= size;
        };
        auto valid = [&](int start, int d) {
            for (int k = 0; k < 5; ++k) {
                const int at = start + k * Steps[d];
                if (at < 0 || at >= Cells || !on(at)) return false;
            }
            return true;
        };
        // Each cell's windows by direction, then by how far back they begin.
        for (int c = 0; c < Cells; ++c)
            for (int d = 0; d < 4; ++d)
                for (int k = 0; k < 5; ++k) {
                    // The window's number packs start and direction: start 100 with direction 2 is
                    // 402, and 402 / 4 and 402 % 4 give them back.
                    const int start = c - k * Steps[d];
                    if (start >= 0 && valid(start, d))
                        g->Of[c][g->Count[c]++] = static_cast<int16_t>(start * 4 + d);
                }
        made[size] = std::move(g);
    });
    return *made[size];
}

ThreatBoard::ThreatBoard(const TBoardCells& cells, Rule rule)
    : BoardSize(cells.Size), Played(rule), Shape(&GeometryOf(cells.Size)),
      Mirror(EmptyCells(cells.Size)) {
    for (const Side side : {Side::X, Side::O}) Exact[Index(side)] = !RowWins(rule, side, 6);
    // Cells outside the board stay Wall, so looking four cells from a point, or one beyond a
    // window, needs no bounds check.
    Stone.fill(Wall);
    int32_t n = 0;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const Cell c = CellOf({x, y});
            Stone[c] = Empty;
            Order[n++] = c;
        }
    for (auto& side : Sets)
        for (WindowSet& set : side) set.Place.fill(-1);
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            if (const std::optional<Side> side = SideOfSymbol(cells.At(x, y)))
                Play(CellOf({x, y}), *side);
}

void ThreatBoard::Play(Cell c, Side side) {
    assert(Stone[c] == Empty);
    Stone[c] = static_cast<uint8_t>(Index(side) + 1);
    ++StoneTotal;
    // XOR with the same key undoes itself, so Undo brings both hashes back exactly.
    StonesHash ^= KeyOf(c, side);
    SideHashes[Index(side)] ^= KeyOf(c, side);
    Change(c, side, 1);
    if (Played == Rule::Renju) {
        const BoardPoint p = PointOf(c);
        Mirror.At(p.X, p.Y) = Symbol(side);
    }
}

void ThreatBoard::Undo(Cell c) {
    assert(Stone[c] == 1 || Stone[c] == 2);
    const Side side = Stone[c] == 1 ? Side::X : Side::O;
    Stone[c] = Empty;
    --StoneTotal;
    StonesHash ^= KeyOf(c, side);
    SideHashes[Index(side)] ^= KeyOf(c, side);
    Change(c, side, -1);
    if (Played == Rule::Renju) {
        const BoardPoint p = PointOf(c);
        Mirror.At(p.X, p.Y) = ' ';
    }
}

bool ThreatBoard::MayBeForbidden(Cell c) const {
    int lines = 0;
    // Blocked lines and gaps count too, so this may say yes where the full test says no; two black
    // stones in the row and two in the column are enough.
    for (const int step : Steps) {
        int black = 0;
        for (int k = 1; k <= 4; ++k) {
            black += Stone[c + k * step] == 1;
            black += Stone[c - k * step] == 1;
        }
        if (black >= 3) return true;
        if (black == 2 && ++lines >= 2) return true;
    }
    return false;
}

bool ThreatBoard::ForbiddenAtCell(Cell c) const {
    return ForbiddenAtInPlace(Mirror, PointOf(c)) != ForbiddenKind::None;
}

void ThreatBoard::Change(Cell c, Side side, int delta) {
    const int s = Index(side);
    const int count = Shape->Count[c];
    const std::array<int16_t, 20>& windows = Shape->Of[c];
    for (int i = 0; i < count; ++i) {
        const int window = windows[i];
        uint8_t& own = Count[s][window];
        const int before = own;
        own = static_cast<uint8_t>(before + delta);
        // Going from four to five adds one and going back from five takes one away; other changes
        // leave Fives alone.
        if (before == 5 || own == 5) Fives[s] += delta;
        // Three x alone give members 2; an o joining them makes it 0, so changed is 2 and the
        // window leaves the set Three of x.
        const uint8_t members = MembersTable[Count[0][window]][Count[1][window]];
        if (const uint8_t changed = members ^ Member[window]) Apply(window, changed, members);
    }
}

void ThreatBoard::Apply(int window, uint8_t changed, uint8_t members) {
    for (int bit = 0; bit < 2 * Levels; ++bit) {
        const uint8_t mask = static_cast<uint8_t>(1u << bit);
        if (!(changed & mask)) continue;
        WindowSet& set = Sets[bit / Levels][bit % Levels];
        if (members & mask) {
            set.Place[window] = static_cast<int16_t>(set.Count);
            set.Members[set.Count++] = static_cast<int16_t>(window);
        } else {
            // The last member fills the gap, so removal needs no search, but the set's order
            // shifts with play and undo. Place[window] is cleared last, which stays right when the
            // window is itself the last member.
            const int at = set.Place[window];
            const int16_t last = set.Members[--set.Count];
            set.Members[at] = last;
            set.Place[last] = static_cast<int16_t>(at);
            set.Place[window] = -1;
        }
    }
    Member[window] = members;
}

bool ThreatBoard::HasFive(Side side) const {
    const int s = Index(side);
    if (Fives[s] == 0) return false;
    if (!Exact[s]) return true;
    // A window of five of the side's stones: rare, as a five ends every line, so looked for.
    for (int window = 0; window < Windows; ++window)
        if (Count[s][window] == 5 && Counts(window, s)) return true;
    return false;
}

void ThreatBoard::Collect(Side side, Level level, Points& out) const {
    const int s = Index(side);
    const WindowSet& set = Sets[s][level];
    const bool exact = Exact[s];
    out.Count = 0;
    // A new stamp makes the older marks in Seen stale, so the array needs no clearing between
    // queries.
    ++Stamp;
    for (int i = 0; i < set.Count; ++i) {
        const int window = set.Members[i];
        if (exact && !Counts(window, s)) continue;
        const int start = window / 4, step = Steps[window % 4];
        for (int k = 0; k < 5; ++k) {
            const int c = start + k * step;
            if (Stone[c] != Empty || Seen[c] == Stamp) continue;
            Seen[c] = Stamp;
            out.At[out.Count++] = static_cast<Cell>(c);
        }
    }
}

void ThreatBoard::FivePoints(Side side, Points& out) const {
    Collect(side, Four, out);
}

// A window in this set has one empty cell, and several windows may share it, so only a second,
// different cell makes the answer 2.
int ThreatBoard::FivePointCount(Side side) const {
    const int s = Index(side);
    const WindowSet& set = Sets[s][Four];
    int first = -1;
    for (int i = 0; i < set.Count; ++i) {
        const int window = set.Members[i];
        if (!Counts(window, s)) continue;
        const int start = window / 4, step = Steps[window % 4];
        for (int k = 0; k < 5; ++k) {
            const int c = start + k * step;
            if (Stone[c] != Empty) continue;
            if (first == -1)
                first = c;
            else if (c != first)
                return 2;
        }
    }
    return first == -1 ? 0 : 1;
}

void ThreatBoard::FourMoves(Side side, Points& out) const {
    Collect(side, Three, out);
}

void ThreatBoard::TwoWindowPoints(Side side, Points& out) const {
    Collect(side, Two, out);
}

} // namespace fiverow
