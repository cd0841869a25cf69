/*
 * Keeps, for each free cell and both sides, what a stone there would make, without rescanning the
 * board after a move. Each cell holds a packed key of its neighbours on four lines; a table turns
 * a key into facts, and the facts give codes, threats, worths, values and list membership.
 * SetStone changes the stones once the cells are laid out: it corrects the keys around the cell,
 * and Update carries only the differences into the sums and lists. Play and Undo add history,
 * hashes and the count of winning rows, and must pair last in, first out. The consistency
 * functions rebuild the same data to compare.
 */
#include "solver/ThreatBoard.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/Checks.h"
#include "solver/Forbidden.h"

namespace fiverow {

// Under renju, black's forbidden points as their tests found them: the
// stones as cells that the test reads, each point's answer (0 not known, 1
// allowed, 2 forbidden), and for every cell the points whose kept answer
// read it, as bits, dropped when a stone changes there.
struct ThreatBoard::ForbiddenCache {
    static constexpr int Words = Cells / 64;
    explicit ForbiddenCache(int32_t size) : Mirror(EmptyCells(size)), Read(size) {}
    TBoardCells Mirror;
    std::array<uint8_t, Cells> Known{};
    std::array<std::array<uint64_t, Words>, Cells> Readers{};
    CellsRead Read;

    // A stone changed on c: every answer that read it is dropped.
    void Changed(Cell c) {
        // The answer for c itself goes too, whether or not its test listed c among the cells it
        // read.
        Known[c] = 0;
        for (int w = 0; w < Words; ++w) {
            uint64_t bits = Readers[c][w];
            while (bits) {
                // Word w, bit b stands for cell w * 64 + b, so bit 3 of word 1 is cell 67. A bit
                // may be left from an older answer; it then costs at most one test made again.
                Known[w * 64 + std::countr_zero(bits)] = 0;
                bits &= bits - 1;
            }
            // The readers can be forgotten because their answers are gone; the next test that
            // reads c enters its point again.
            Readers[c][w] = 0;
        }
    }
};
// Words is a whole division, so with a remainder the last cells would have no bit in a row of
// Readers.
static_assert(ThreatBoard::Cells % 64 == 0);

// Builds the board without stones that EmptyBoard keeps as a template. Worths and values stay
// unset and no forbidden cache is made; the constructor from cells adds those to its own copy.
ThreatBoard::ThreatBoard(Blank, int32_t size, Rule rule)
    : BoardSize(size), Played(rule), Reach(rule == Rule::Freestyle ? Pad - 1 : Pad),
      Table(&LineTable::Of(rule)), Worths(nullptr), Values(nullptr), Threats(&ThreatsByCode()),
      Mover(Side::X) {
    // Walls go everywhere first, so that after the board's own cells are freed a margin remains
    // around them and walks along a line end there without testing coordinates. A place of -1
    // means "in no list".
    Stone.fill(Wall);
    for (auto& side : SetPlace)
        for (auto& level : side) level.fill(-1);
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const Cell c = CellOf({x, y});
            Stone[c] = Free;
            Order.push_back(c);
        }
    // Every key from the walls alone.
    for (const Cell c : Order)
        for (int d = 0; d < 4; ++d) {
            // A free cell is 0 in a key, so only the walls have to be written. The key has ten
            // slots of two bits, five to each side, and none for the cell itself.
            LineKey key = 0;
            for (int k = -Pad; k <= Pad; ++k)
                if (k != 0 && Stone[c + k * Steps[d]] == Wall) key |= OffBoard << (2 * SlotOf(k));
            LineKeys[c][d] = key;
            Facts[c][d] = Table->At(key);
        }
    // Rescore must come first: Add counts what Rescore has just written.
    for (const Cell c : Order) {
        Rescore(c);
        Add(c);
    }
}

// Each pair of size and rule has its own slot and its own once-flag, so threads asking for the
// same board wait for one construction and the others do not. Size 15 with a rule of value 2 takes
// slot 15 * 3 + 2 = 47. The size must not pass MaxBoardSize. A board made is not replaced, so the
// reference stays good.
const ThreatBoard& ThreatBoard::EmptyBoard(int32_t size, Rule rule) {
    constexpr int Rules = 3;
    static std::array<std::unique_ptr<ThreatBoard>, (MaxBoardSize + 1) * Rules> made;
    static std::array<std::once_flag, (MaxBoardSize + 1) * Rules> once;
    const size_t at = static_cast<size_t>(size) * Rules + static_cast<size_t>(rule);
    std::call_once(once[at], [&] { made[at].reset(new ThreatBoard(Blank{}, size, rule)); });
    return *made[at];
}

ThreatBoard::ThreatBoard(const TBoardCells& cells, Rule rule, Side toMove, const WorthTable* worths,
                         const ValueTable* values)
    : BoardSize(cells.Size), Played(rule), Reach(rule == Rule::Freestyle ? Pad - 1 : Pad),
      Table(&LineTable::Of(rule)), Worths(worths), Values(values), Threats(&ThreatsByCode()),
      Mover(toMove) {
    // The empty board of the size, made once, then the stones one by one.
    const ThreatBoard& empty = EmptyBoard(BoardSize, rule);
    Stone = empty.Stone;
    LineKeys = empty.LineKeys;
    Facts = empty.Facts;
    Codes = empty.Codes;
    WindowCodes = empty.WindowCodes;
    Threat = empty.Threat;
    Windows = empty.Windows;
    SetPlace = empty.SetPlace;
    Sets = empty.Sets;
    Counts = empty.Counts;
    Order = empty.Order;
    // The template has no worths, so they are filled in while every cell is still free. This has
    // to precede the stones, since placing one subtracts its cell's worth and value from the
    // totals.
    if (Worths)
        for (const Cell c : Order)
            for (int s = 0; s < 2; ++s) {
                Worth[c][s] = (*Worths)[Codes[c][s]];
                Totals[s] += Worth[c][s];
            }
    if (Values)
        for (const Cell c : Order)
            for (int s = 0; s < 2; ++s) {
                Value[c][s] = (*Values)[Codes[c][s]];
                ValueTotals[s].AsMover += Value[c][s].AsMover;
                ValueTotals[s].AsOther += Value[c][s].AsOther;
            }
    // Made before the first stone is set, because SetStone copies stones into the mirror only when
    // the cache exists.
    if (rule == Rule::Renju) Forbidden = std::make_unique<ForbiddenCache>(BoardSize);
    History.reserve(static_cast<size_t>(MaxPoints));
    for (const Cell c : Order) {
        const BoardPoint p = PointOf(c);
        // The given stones go in by SetStone and not by Play: they enter no history, so Undo
        // cannot take them off, and the mover stays as the caller gave it. The hashes and the
        // stone count are therefore kept here by hand.
        if (const std::optional<Side> side = SideOfSymbol(cells.At(p.X, p.Y))) {
            SetStone(c, static_cast<uint8_t>(Index(*side) + 1));
            StonesHash ^= KeyOf(c, *side);
            SideHashes[Index(*side)] ^= KeyOf(c, *side);
            ++StoneTotal;
        }
    }
    // Counted over the whole board once all stones stand, since a given position may already hold
    // winning rows.
    for (const Side side : {Side::X, Side::O})
        Fives[Index(side)] = static_cast<int16_t>(CountFives(side));
}

ThreatBoard::~ThreatBoard() = default;

// Appends c and notes its place, which lets Leave find it without a search. c must not be in the
// list already, or its older place would be lost.
void ThreatBoard::Join(int side, int level, Cell c) {
    PointSet& set = Sets[side][level];
    SetPlace[side][level][c] = static_cast<int16_t>(set.Count);
    set.Members[set.Count++] = c;
}

// Fills the hole with the last member, so leaving takes constant time but the list keeps no order:
// {a, b, c} without a becomes {c, b}. Undo therefore may bring back the same members in another
// order.
void ThreatBoard::Leave(int side, int level, Cell c) {
    PointSet& set = Sets[side][level];
    int16_t& at = SetPlace[side][level][c];
    const Cell last = set.Members[--set.Count];
    set.Members[at] = last;
    SetPlace[side][level][last] = at;
    // Has to be the last write: when c is itself the last member, the line before has just stored
    // its old place again.
    at = -1;
}

// Rebuilds all that is derived from the facts of c, but leaves counts, totals and lists alone. So
// c must be out of them when this runs, and Add must follow.
void ThreatBoard::Rescore(Cell c) {
    const std::array<LineFacts, 4>& f = Facts[c];
    for (int s = 0; s < 2; ++s) {
        const Side side = static_cast<Side>(s);
        const int code = LinesCode(PatternIn(f[0], side), PatternIn(f[1], side),
                                   PatternIn(f[2], side), PatternIn(f[3], side));
        Codes[c][s] = static_cast<uint16_t>(code);
        // Three bits a line, so the third line takes bits 6 to 8. Keeping the lines apart lets
        // Update replace one of them; Folded then joins them into one set of levels.
        WindowCodes[c][s] =
            static_cast<uint16_t>(WindowsIn(f[0], side) | WindowsIn(f[1], side) << 3 |
                                  WindowsIn(f[2], side) << 6 | WindowsIn(f[3], side) << 9);
        Threat[c][s] = (*Threats)[code];
        Windows[c][s] = Folded(WindowCodes[c][s]);
        Worth[c][s] = Worths ? (*Worths)[code] : 0;
        if (Values) Value[c][s] = (*Values)[code];
    }
}

// Takes in new facts for one line of a free cell. The facts hold six bits a side, the low three
// the pattern and the high three the windows. A difference of 512 gives 512 >> 6 = 8 for the
// second side: its pattern bits are unchanged and only the window part below runs.
inline void ThreatBoard::Update(Cell c, int d, LineFacts now) {
    const unsigned diff = static_cast<unsigned>(Facts[c][d] ^ now);
    Facts[c][d] = now;
    const int shift = 3 * d;
    // For d = 2 the shift is 6, and the mask drops bits 6 to 8 while the other three lines' bits
    // stay.
    const unsigned clear = ~(7u << shift);
    for (int s = 0; s < 2; ++s) {
        const unsigned changed = (diff >> (6 * s)) & 63;
        if (changed == 0) continue;
        const unsigned facts = static_cast<unsigned>(now) >> (6 * s);
        if (changed & 7) {
            // The line's pattern changed: the point's threat and worth may too.
            const unsigned code = (Codes[c][s] & clear) | (facts & 7) << shift;
            Codes[c][s] = static_cast<uint16_t>(code);
            const PointThreat threat = (*Threats)[code];
            // Different codes can mean the same threat, so the counts move only on a real change,
            // while the worth and value are looked up for each new code.
            if (threat != Threat[c][s]) {
                --Counts[s][static_cast<int>(Threat[c][s])];
                ++Counts[s][static_cast<int>(threat)];
                Threat[c][s] = threat;
            }
            if (Worths) {
                const int32_t worth = (*Worths)[code];
                Totals[s] += worth - Worth[c][s];
                Worth[c][s] = worth;
            }
            if (Values) {
                const PointValue value = (*Values)[code];
                ValueTotals[s].AsMover += value.AsMover - Value[c][s].AsMover;
                ValueTotals[s].AsOther += value.AsOther - Value[c][s].AsOther;
                Value[c][s] = value;
            }
        }
        if (changed >> 3) {
            const unsigned windowCode = (WindowCodes[c][s] & clear) | ((facts >> 3) & 7) << shift;
            WindowCodes[c][s] = static_cast<uint16_t>(windowCode);
            const uint8_t windows = Folded(static_cast<uint16_t>(windowCode));
            // Only levels that changed for the cell as a whole move it between lists. If two lines
            // both hold a level and one loses it, the folded bit stays and so does the membership.
            if (const uint8_t moved = windows ^ Windows[c][s]) {
                for (int level = 0; level < Levels; ++level)
                    if (moved & (1u << level)) {
                        if (windows & (1u << level))
                            Join(s, level, c);
                        else
                            Leave(s, level, c);
                    }
                Windows[c][s] = windows;
            }
        }
    }
}

// Takes c out of the sums and lists by the values kept for it, so it must run before they change.
// The values themselves remain and are out of date while a stone covers the cell.
void ThreatBoard::Remove(Cell c) {
    for (int s = 0; s < 2; ++s) {
        --Counts[s][static_cast<int>(Threat[c][s])];
        Totals[s] -= Worth[c][s];
        if (Values) {
            ValueTotals[s].AsMover -= Value[c][s].AsMover;
            ValueTotals[s].AsOther -= Value[c][s].AsOther;
        }
        for (int level = 0; level < Levels; ++level)
            if (Windows[c][s] & (1u << level)) Leave(s, level, c);
    }
}

void ThreatBoard::Add(Cell c) {
    for (int s = 0; s < 2; ++s) {
        ++Counts[s][static_cast<int>(Threat[c][s])];
        Totals[s] += Worth[c][s];
        if (Values) {
            ValueTotals[s].AsMover += Value[c][s].AsMover;
            ValueTotals[s].AsOther += Value[c][s].AsOther;
        }
        for (int level = 0; level < Levels; ++level)
            if (Windows[c][s] & (1u << level)) Join(s, level, c);
    }
}

// Either puts a stone on a free cell or clears an occupied one; it does not turn one side's stone
// into the other's. The sums and lists cover free cells only, so c leaves them first when placing
// and joins them last when clearing.
void ThreatBoard::SetStone(Cell c, uint8_t code) {
    const bool placing = code != Free;
    if (placing) Remove(c);
    // The change of c's slot in a key: a stone on a free cell, or one taken off.
    const uint32_t delta = placing ? code : Stone[c];
    // Written after delta has taken the old code. The same XOR sets and clears a slot: a stone of
    // code 2 at shift 6 flips 2 << 6 = 128 both times.
    Stone[c] = code;
    const LineTable& table = *Table;
    const auto touch = [&](Cell n, int d, int shift) {
        LineKey& key = LineKeys[n][d];
        key ^= delta << shift;
        // The key is kept up to date even under a stone, so that the facts can be looked up when
        // the stone comes off. The rest waits until then.
        if (Stone[n] != Free) return;
        const LineFacts now = table.At(key);
        if (now != Facts[n][d]) Update(n, d, now);
    };
    for (int d = 0; d < 4; ++d) {
        const int step = Steps[d];
        // After c, c lies k cells before the point; before c, k cells after it.
        Cell n = c;
        for (int k = 1; k <= Reach; ++k) {
            n = static_cast<Cell>(n + step);
            // A line leaves the board only once, so beyond the first wall there is no cell to
            // update; the walls are in the keys from the start.
            if (Stone[n] == Wall) break;
            touch(n, d, 2 * SlotOf(-k));
        }
        n = c;
        for (int k = 1; k <= Reach; ++k) {
            n = static_cast<Cell>(n - step);
            if (Stone[n] == Wall) break;
            touch(n, d, 2 * SlotOf(k));
        }
    }
    // The five cells of each of the five rows around c at once: no count
    // passes 25, so no byte carries into the next.
    constexpr uint64_t FiveOnes = 0x0101010101ull;
    for (int dy = -2; dy <= 2; ++dy) {
        uint8_t* row = &Near[c + dy * Width - 2];
        uint64_t counts;
        // Eight bytes are loaded though five change; the other three get zero added and go back as
        // they were. That the ones meet the row's first five bytes relies on little-endian order.
        // Taking off cannot borrow, since each of these counts includes the stone on c.
        std::memcpy(&counts, row, sizeof counts);
        counts = placing ? counts + FiveOnes : counts - FiveOnes;
        std::memcpy(row, &counts, sizeof counts);
    }
    if (!placing) {
        // Looked up afresh, because neighbours may have changed while the stone covered the cell.
        for (int d = 0; d < 4; ++d) Facts[c][d] = Table->At(LineKeys[c][d]);
        Rescore(c);
        Add(c);
    }
    // Both steps go together: the tests read the mirror, and an answer that had read c no longer
    // describes it.
    if (Forbidden) {
        const BoardPoint p = PointOf(c);
        Forbidden->Mirror.At(p.X, p.Y) = placing ? Symbol(static_cast<Side>(code - 1)) : ' ';
        Forbidden->Changed(c);
    }
}

void ThreatBoard::Play(Cell c, Side side) {
    assert(Stone[c] == Free);
    // The assert vanishes from builds with NDEBUG; this test remains wherever Checks is on.
    if constexpr (Checks)
        if (Stone[c] != Free) std::abort();
    const int s = Index(side);
    // Both sides' counts are saved before they change, so that Undo restores them without counting
    // rows.
    History.push_back({c, Fives});
    // The rows this stone completes: one a line whose pattern is a five. On
    // a board that already has a five of the side (a game played past its
    // end) the rows are counted again.
    int made = 0;
    // Must be read before SetStone, as facts are maintained for free cells only. A stone that
    // completes rows on two lines gives 2.
    for (int d = 0; d < 4; ++d) made += LineAt(c, d, side) == Pattern::Five;
    SetStone(c, static_cast<uint8_t>(s + 1));
    StonesHash ^= KeyOf(c, side);
    SideHashes[s] ^= KeyOf(c, side);
    ++StoneTotal;
    // Adding made to an existing count could count a row twice: where six also wins, a stone that
    // lengthens a five completes its line again, yet it is still one row.
    Fives[s] = static_cast<int16_t>(Fives[s] > 0 ? CountFives(side) : made);
    Mover = ~side;
    // Comes last because the full check also compares the hashes, the stone count and the winning
    // rows.
    if constexpr (Checks) Check(c);
}

void ThreatBoard::Undo(Cell c) {
    assert(!History.empty() && History.back().At == c);
    assert(Stone[c] == 1 || Stone[c] == 2);
    if constexpr (Checks)
        if (History.empty() || History.back().At != c) std::abort(); // not the last stone played
    // Read while the stone still stands; SetStone erases it.
    const Side side = static_cast<Side>(Stone[c] - 1);
    Fives = History.back().Fives;
    History.pop_back();
    SetStone(c, Free);
    StonesHash ^= KeyOf(c, side);
    SideHashes[Index(side)] ^= KeyOf(c, side);
    --StoneTotal;
    // The stone's own side is to move again, which restores the former mover provided Play was
    // given the side whose turn it was.
    Mover = side;
    if constexpr (Checks) Check(c);
}

void ThreatBoard::Undo() {
    assert(!History.empty());
    Undo(History.back().At);
}

// Counts each row once, from its first stone, and lets RowWins judge its full length: six in a row
// are one row of length 6, not two of five. Walls differ from both stones, so a run ends at the
// edge by itself.
int ThreatBoard::CountFives(Side side) const {
    const uint8_t own = static_cast<uint8_t>(Index(side) + 1);
    int rows = 0;
    for (const Cell c : Order) {
        if (Stone[c] != own) continue;
        for (const int step : Steps) {
            if (Stone[c - step] == own) continue; // not the row's first stone
            int length = 1;
            while (Stone[c + length * step] == own) ++length;
            rows += RowWins(Played, side, length);
        }
    }
    return rows;
}

// Hands out a copy, so the caller can play and undo while going through the points.
void ThreatBoard::Collect(Side side, Level level, Points& out) const {
    const PointSet& set = Sets[Index(side)][level];
    std::copy_n(set.Members.begin(), set.Count, out.At.begin());
    out.Count = set.Count;
}

// The threat that side would have at c if other held a stone of otherSide, found without playing
// it. c must be free, and the two must share a line within Pad steps. Only that line changes, so
// its three bits in the code are replaced and the other three lines are reused.
PointThreat ThreatBoard::ThreatWith(Cell c, Side side, Cell other, Side otherSide) const {
    const BoardPoint p = PointOf(c), q = PointOf(other);
    const int32_t dx = q.X - p.X, dy = q.Y - p.Y;
    // The line through both, and how many steps along it other lies.
    const int d = dy == 0 ? 0 : dx == 0 ? 1 : dx == dy ? 2 : 3;
    // Steps are counted by x along a row and by y otherwise. From (5, 5) to (7, 3), dx = 2 and dy
    // = -2, so d = 3 and k = -2.
    const int k = d == 0 ? dx : dy;
    assert(k != 0 && k >= -Pad && k <= Pad && (d != 3 || dx == -dy));
    const int shift = 2 * SlotOf(k);
    const LineKey key = (LineKeys[c][d] & ~(3u << shift)) | CellCode(Index(otherSide)) << shift;
    const int s = Index(side);
    const int code = (Codes[c][s] & ~(7 << (3 * d))) |
                     static_cast<int>(PatternIn(Table->At(key), side)) << (3 * d);
    return (*Threats)[code];
}

// For a point where side's stone makes a four, finds the cell that then completes the five,
// working from the key alone. Lines are tried in order and cells from -4 up, so with several such
// cells the first is returned; with no four it is NoCell.
ThreatBoard::Cell ThreatBoard::FivePointOfFour(Cell c, Side side) const {
    const uint32_t own = CellCode(Index(side));
    const bool exact = !RowWins(Played, side, 6);
    for (int d = 0; d < 4; ++d) {
        if (LineAt(c, d, side) != Pattern::Four) continue;
        const LineKey key = LineKeys[c][d];
        // The cell j steps away, with side's stones on c and on the point tried.
        const auto code = [&](int j, int tried) {
            return j == 0 || j == tried ? own : (key >> (2 * SlotOf(j))) & 3;
        };
        for (int k = -4; k <= 4; ++k) {
            // The tried point 99 lies outside -4 to 4, so here the cell's real content is read.
            if (k == 0 || code(k, 99) != 0) continue;
            // The five cells must cover both c and the point tried: k = 3 allows starts -1 and 0,
            // k = -2 allows -4 to -2.
            for (int start = std::max(-4, k - 4); start <= std::min(0, k); ++start) {
                bool five = true;
                for (int j = start; j < start + 5 && five; ++j) five = code(j, k) == own;
                // Where six does not win, the cell beyond each end must not be side's own. These
                // lie at most five steps from c, still within the key.
                if (five && exact) five = code(start - 1, k) != own && code(start + 5, k) != own;
                if (five) return static_cast<Cell>(c + k * Steps[d]);
            }
        }
    }
    return NoCell;
}

ThreatBoard::Cell ThreatBoard::FindThreat(Side side, PointThreat threat) const {
    if (Count(side, threat) == 0) return NoCell;
    // Takes the first match in board order, row by row. The test for a free cell is needed because
    // a covered cell keeps its old threat.
    for (const Cell c : Order)
        if (Stone[c] == Free && Threat[c][Index(side)] == threat) return c;
    return NoCell;
}

// A cheap filter before the full test; true only means that the test is worth making. Besides c, a
// double three needs two black stones on each of two lines, and a double four or a row of six
// needs at least three on one line.
bool ThreatBoard::MayBeForbidden(Cell c) const {
    int lines = 0;
    for (const int step : Steps) {
        int black = 0;
        for (int k = 1; k <= 4; ++k) {
            black += Stone[c + k * step] == 1;
            black += Stone[c - k * step] == 1;
        }
        if (black >= 3) return true;
        // Two lines of two stones pass at the second one; one line of two with single stones
        // elsewhere does not.
        if (black == 2 && ++lines >= 2) return true;
    }
    return false;
}

// Answers from the cache, testing only when no answer is kept. It needs the cache to exist, so it
// is for renju alone. Though const, it writes to the cache, so two threads must not ask the same
// board at once.
bool ThreatBoard::ForbiddenAtCell(Cell c) const {
    ForbiddenCache& cache = *Forbidden;
    if (cache.Known[c] == 0) {
        const bool barred =
            ForbiddenAtWatched(cache.Mirror, PointOf(c), cache.Read) != ForbiddenKind::None;
        for (const BoardPoint q : cache.Read.Points()) {
            const Cell r = CellOf(q);
            // Enters the point with every cell its test read, so that a later stone on one of them
            // drops the answer. Without this a kept answer would outlive the position it was found
            // in.
            cache.Readers[r][c / 64] |= uint64_t{1} << (c % 64);
        }
        cache.Known[c] = barred ? 2 : 1;
    }
    return cache.Known[c] == 2;
}

// Runs the test again even when the answer is known, since the cache keeps readers by cell and not
// the cells by point. It appends to out without clearing it, and adds nothing under the other
// rules.
void ThreatBoard::ForbiddenReads(Cell c, std::vector<Cell>& out) const {
    if (!Forbidden) return;
    CellsRead read(BoardSize);
    ForbiddenAtWatched(Forbidden->Mirror, PointOf(c), read);
    for (const BoardPoint q : read.Points()) out.push_back(CellOf(q));
}

bool ThreatBoard::NearConsistent(Cell c) const {
    int near = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const uint8_t n = Stone[c + dy * Width + dx];
            // A stone on c counts for itself, as it does in SetStone, whose five rows include c.
            near += n == 1 || n == 2;
        }
    return near == Near[c];
}

bool ThreatBoard::CellConsistent(Cell c) const {
    // The cell's keys and near count from the stones around it, and for a
    // free point its facts, threats, windows, worths and place in the lists.
    if (!NearConsistent(c)) return false;
    // The cells of a key beyond the board's reach are not kept (under
    // freestyle the farthest on each side tell nothing).
    const LineKey kept = Reach == Pad ? 0xfffff : 0x3fffc;
    for (int d = 0; d < 4; ++d) {
        LineKey key = 0;
        for (int k = -Pad; k <= Pad; ++k)
            if (k != 0) key |= uint32_t{Stone[c + k * Steps[d]]} << (2 * SlotOf(k));
        // The XOR leaves the slots that differ. In freestyle the mask drops the lowest and highest
        // of the ten, which SetStone does not reach.
        if ((key ^ LineKeys[c][d]) & kept) return false;
    }
    // Under a stone only the keys and the near count are maintained, so nothing more can be
    // compared.
    if (Stone[c] != Free) return true;
    for (int d = 0; d < 4; ++d)
        if (Table->At(LineKeys[c][d]) != Facts[c][d]) return false;
    for (int side = 0; side < 2; ++side) {
        const Side of = static_cast<Side>(side);
        int code = 0;
        uint8_t windows = 0;
        for (int d = 0; d < 4; ++d) {
            code |= static_cast<int>(PatternIn(Facts[c][d], of)) << (3 * d);
            windows |= WindowsIn(Facts[c][d], of);
        }
        if (code != Codes[c][side] || (*Threats)[code] != Threat[c][side] ||
            windows != Windows[c][side] || (Worths ? (*Worths)[code] : 0) != Worth[c][side] ||
            (Values ? (*Values)[code] : PointValue{}) != Value[c][side])
            return false;
        for (int level = 0; level < Levels; ++level) {
            const int16_t at = SetPlace[side][level][c];
            const bool member = (windows >> level) & 1;
            // Checks both directions: the cell has a place exactly when its windows say so, and
            // that place in the list holds this cell.
            if (member != (at >= 0) || (member && Sets[side][level].Members[at] != c)) return false;
        }
    }
    return true;
}

// Sums the values kept for each cell and compares them with the running totals. It takes those
// values as given, so it proves something only along with CellConsistent.
bool ThreatBoard::TotalsConsistent() const {
    // The counts, sums and lists of the free points' kept facts, the hashes
    // and the rows that win.
    std::array<std::array<int32_t, PointThreatCount>, 2> counts{};
    std::array<int32_t, 2> totals{};
    std::array<ValueSums, 2> values{};
    std::array<std::array<int, Levels>, 2> members{};
    uint64_t hash = 0;
    std::array<uint64_t, 2> sideHashes{};
    int32_t stones = 0;
    for (const Cell c : Order) {
        if (Stone[c] != Free) {
            const Side side = static_cast<Side>(Stone[c] - 1);
            hash ^= KeyOf(c, side);
            sideHashes[Index(side)] ^= KeyOf(c, side);
            ++stones;
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            ++counts[side][static_cast<int>(Threat[c][side])];
            totals[side] += Worth[c][side];
            values[side].AsMover += Value[c][side].AsMover;
            values[side].AsOther += Value[c][side].AsOther;
            for (int level = 0; level < Levels; ++level)
                members[side][level] += (Windows[c][side] >> level) & 1;
        }
    }
    if (hash != StonesHash || sideHashes != SideHashes || stones != StoneTotal) return false;
    if (counts != Counts || totals != Totals || values != ValueTotals) return false;
    for (int side = 0; side < 2; ++side) {
        for (int level = 0; level < Levels; ++level)
            if (Sets[side][level].Count != members[side][level]) return false;
        // A game played past a five counts its rows again; otherwise they are kept.
        if ((CountFives(static_cast<Side>(side)) > 0) != (Fives[side] > 0)) return false;
    }
    return true;
}

bool ThreatBoard::Consistent() const {
    // Everything again from the stones alone.
    for (const Cell c : Order)
        if (!CellConsistent(c)) return false;
    if (!TotalsConsistent()) return false;
    if (Forbidden) {
        // Rebuilt from Stone and not taken from the mirror, so that a mirror out of step shows up.
        // Only answers marked as known are then tested again.
        TBoardCells cells = EmptyCells(BoardSize);
        for (const Cell c : Order)
            if (Stone[c] == 1 || Stone[c] == 2) {
                const BoardPoint p = PointOf(c);
                cells.At(p.X, p.Y) = Symbol(static_cast<Side>(Stone[c] - 1));
            }
        if (!(cells == Forbidden->Mirror)) return false;
        for (const Cell c : Order)
            if (Forbidden->Known[c] != 0 &&
                (Forbidden->Known[c] == 2) !=
                    (ForbiddenAt(cells, PointOf(c)) != ForbiddenKind::None))
                return false;
    }
    return true;
}

// Covers the cells that a change on c can reach: Pad steps along each line for the keys, and the
// five by five square for the near counts. The totals are left to the full check.
bool ThreatBoard::ConsistentAround(Cell c) const {
    if (!CellConsistent(c)) return false;
    for (const int step : Steps)
        for (int k = -Pad; k <= Pad; ++k) {
            const Cell n = static_cast<Cell>(c + k * step);
            if (k != 0 && Stone[n] != Wall && !CellConsistent(n)) return false;
        }
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const Cell n = static_cast<Cell>(c + dy * Width + dx);
            if (Stone[n] != Wall && !NearConsistent(n)) return false;
        }
    return true;
}

void ThreatBoard::Check(Cell c) const {
    // The whole board from scratch every so often, the changed point's lines
    // and neighbours every time: a full comparison after every stone made
    // the checked builds' tests of the levels twenty times as long.
    if (++Checked % FullCheckEvery == 0 ? !Consistent() : !ConsistentAround(c)) std::abort();
}

} // namespace fiverow
