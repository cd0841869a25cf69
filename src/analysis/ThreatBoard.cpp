/*
 * Keeps, for each window of five points in a row, the number of stones of either side, and sorts
 * the windows still open to one side into sets by that number. A window is numbered start * 4 +
 * direction. Play and Undo update the windows through the changed point, and the queries then read
 * the sets without scanning the board. Undo restores which windows a set holds but not their
 * order, so a caller collects its points before it plays.
 */
#include "analysis/ThreatBoard.h"

#include <cassert>

namespace fiverow {

ThreatBoard::ThreatBoard(const TBoardCells& cells) : BoardSize(cells.Size) {
    Stone.fill(Wall);
    int32_t n = 0;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const Cell c = CellOf({x, y});
            Stone[c] = Empty;
            Order[n++] = c;
        }
    // Valid is settled while the board is still empty and before the first Play, because Change
    // skips every window not marked here. A window that touches a wall or leaves the array is not
    // valid.
    for (int c = 0; c < Cells; ++c)
        for (int d = 0; d < 4; ++d) {
            bool valid = true;
            for (int k = 0; k < 5 && valid; ++k) {
                const int at = c + k * Steps[d];
                valid = at >= 0 && at < Cells && Stone[at] != Wall;
            }
            Valid[c * 4 + d] = valid;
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
    Change(c, side, 1);
}

// The colour is read from the point before it is emptied, so the caller need not pass the side.
void ThreatBoard::Undo(Cell c) {
    assert(Stone[c] == 1 || Stone[c] == 2);
    const Side side = Stone[c] == 1 ? Side::X : Side::O;
    Stone[c] = Empty;
    --StoneTotal;
    Change(c, side, -1);
}

// A point lies in at most 20 windows: four directions, with the point at each of five places.
void ThreatBoard::Change(Cell c, Side side, int delta) {
    const int s = Index(side);
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 5; ++k) {
            const int start = c - k * Steps[d];
            if (start < 0) break;
            const int window = start * 4 + d;
            if (!Valid[window]) continue;
            const int before = Count[s][window];
            Count[s][window] = static_cast<uint8_t>(before + delta);
            // Fives counts full windows, not rows: going from 4 to 5 adds one, going back takes it
            // away, and six in a row count as two.
            if (before == 5 || before + delta == 5) Fives[s] += delta;
            Sync(window);
        }
}

// Both sides are checked because one stone can move a window up a level for its owner and throw it
// out of the other side's sets.
void ThreatBoard::Sync(int window) {
    for (int s = 0; s < 2; ++s) {
        const int own = Count[s][window], other = Count[1 - s][window];
        for (int level = Two; level < Levels; ++level) {
            const bool in = other == 0 && own == level + 2;
            const uint8_t bit = static_cast<uint8_t>(1u << (s * Levels + level));
            if (in == ((Member[window] & bit) != 0)) continue;
            WindowSet& set = Sets[s][level];
            if (in) {
                set.Place[window] = static_cast<int16_t>(set.Count);
                set.Members[set.Count++] = static_cast<int16_t>(window);
                Member[window] |= bit;
            } else {
                // The last member fills the gap, so removal takes constant time: taking 7 from {7,
                // 9, 4} leaves {4, 9}. Place[window] is cleared last, since window may itself be
                // the last member and would otherwise keep a place.
                const int at = set.Place[window];
                const int16_t last = set.Members[--set.Count];
                set.Members[at] = last;
                set.Place[last] = static_cast<int16_t>(at);
                set.Place[window] = -1;
                Member[window] &= static_cast<uint8_t>(~bit);
            }
        }
    }
}

void ThreatBoard::Collect(const WindowSet& set, Points& out) const {
    out.Count = 0;
    // A new stamp makes all earlier marks stale at once, so Seen needs no clearing and a point
    // shared by several windows is listed once.
    ++Stamp;
    for (int i = 0; i < set.Count; ++i) {
        const int window = set.Members[i];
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
    Collect(Sets[Index(side)][Four], out);
}

// Answers 0, 1 or 2, where 2 means two or more: the scan ends at the second distinct point, which
// is all that is needed to tell an open four.
int ThreatBoard::FivePointCount(Side side) const {
    const WindowSet& set = Sets[Index(side)][Four];
    int first = -1;
    for (int i = 0; i < set.Count; ++i) {
        const int window = set.Members[i];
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

// These windows hold three stones of the side and two empty points; a stone on either one makes a
// four.
void ThreatBoard::FourMoves(Side side, Points& out) const {
    Collect(Sets[Index(side)][Three], out);
}

void ThreatBoard::TwoWindowPoints(Side side, Points& out) const {
    Collect(Sets[Index(side)][Two], out);
}

} // namespace fiverow
