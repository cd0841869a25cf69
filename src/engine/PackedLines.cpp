/*
 * Keeps each cell in four words, one for each direction, and values a point by cutting eleven
 * cells around it out of each word. Combine looks up the five stretches of each cut in a pattern
 * table and joins the four results. PlaceOnFree and TakeOff must change the same four words that
 * the constructor filled, with the same indexes, or the directions would disagree about a cell.
 */
#include "engine/PackedLines.h"

#include <utility>

#include "engine/PatternRules.h"
#include "engine/PatternTable.h"

namespace fiverow {

namespace {
constexpr int32_t Pad = 5;
static_assert(2 * (MaxBoardSize + 2 * Pad) == 64, "a line and its padding fill one word");
constexpr uint64_t AllOff = ~uint64_t{0};
constexpr uint32_t ElevenCells = (1u << 22) - 1;
constexpr uint32_t SevenCells = (1u << 14) - 1;
constexpr int CentreShift = 2 * Pad; // the point's own cell within the eleven

// Sets a cell of a word that still holds its off-board state there.
void Put(uint64_t& word, int32_t index, uint64_t state) {
    // The cell holds 3 (StateOff), so 3 ^ (3 ^ state) leaves state; a second Put on the same cell
    // would not.
    word ^= (StateOff ^ state) << (2 * (index + Pad - 1));
}

// The padding makes the shift start five cells before the point: index 1 shifts by 0, and the
// point lands in bits 10 and 11. At index 22 the shift is 42 and the cut ends exactly at bit 64.
uint32_t Eleven(uint64_t word, int32_t index) {
    return static_cast<uint32_t>(word >> (2 * (index - 1))) & ElevenCells;
}

uint32_t WithCentre(uint32_t line, uint32_t state) {
    return (line & ~(3u << CentreShift)) | (state << CentreShift);
}

// The value of one side from its four lines: the best stretch of each
// direction (equal scores: the later one, the window nearest the start of the
// line), the three best directions combined, multiplied for two threats.
int32_t Combine(const PatternWorths& table, const uint32_t lines[4], int32_t multiplier) {
    int32_t s[4];
    int threats = 0;
    for (int d = 0; d < 4; ++d) {
        int32_t best = 0; // the blank start: score 0, no threat
        // k = 4 reads cells 0 to 6 of the eleven and k = 0 cells 4 to 10, so the point is always
        // inside the five-cell window. On equal scores the last one read wins, which matters
        // because its threat bit is the one counted.
        for (int k = 4; k >= 0; --k) {
            const int32_t w = table[(lines[d] >> (2 * (4 - k))) & SevenCells];
            if (WorthScore(w) >= WorthScore(best)) best = w;
        }
        s[d] = WorthScore(best);
        threats += WorthThreat(best);
    }
    // Five compare-and-swap steps sort the scores in descending order: 10, 40, 30, 20 becomes 40,
    // 30, 20, 10. The result is then 40 + 30 + 20 / 2 = 80, or 800 with two threats and a
    // multiplier of 10.
    if (s[0] < s[1]) std::swap(s[0], s[1]);
    if (s[2] < s[3]) std::swap(s[2], s[3]);
    if (s[0] < s[2]) std::swap(s[0], s[2]);
    if (s[1] < s[3]) std::swap(s[1], s[3]);
    if (s[1] < s[2]) std::swap(s[1], s[2]);
    return (s[0] + s[1] + s[2] / 2) * (threats < 2 ? 1 : multiplier);
}
} // namespace

PackedLines::PackedLines(const TBoardCells& cells, Side own) : Size(cells.Size) {
    const char mine = Symbol(own), theirs = Symbol(~own);
    // Every cell starts off the board because Put relies on that state, and cells the loops never
    // reach must keep it.
    for (uint64_t& w : Rows) w = AllOff;
    for (uint64_t& w : Columns) w = AllOff;
    for (uint64_t& w : Rising) w = AllOff;
    for (uint64_t& w : Falling) w = AllOff;
    for (int32_t x = 1; x <= Size; ++x) {
        for (int32_t y = 1; y <= Size; ++y) {
            const char c = cells.At(x, y);
            const uint64_t state = c == mine ? StateOwn : c == theirs ? StateOther : StateFree;
            Put(Rows[y - 1], x, state);
            Put(Columns[x - 1], y, state);
            // Both diagonal indexes run from 0 to 2 Size - 2, and X alone tells the cells of one
            // diagonal apart.
            Put(Rising[x + y - 2], x, state);
            Put(Falling[y - x + Size - 1], x, state);
        }
    }
}

void PackedLines::Around(BoardPoint p, uint32_t lines[4]) const {
    lines[0] = Eleven(Rows[p.Y - 1], p.X);
    lines[1] = Eleven(Columns[p.X - 1], p.Y);
    lines[2] = Eleven(Rising[p.X + p.Y - 2], p.X);
    lines[3] = Eleven(Falling[p.Y - p.X + Size - 1], p.X);
}

// StateFree is 0, so an OR is enough to write the state. On a cell that holds a stone the bits
// would mix: 1 | 2 gives 3, which reads as off the board.
void PackedLines::PlaceOnFree(BoardPoint p, uint32_t state) {
    auto set = [state](uint64_t& word, int32_t index) {
        word |= uint64_t{state} << (2 * (index + Pad - 1));
    };
    set(Rows[p.Y - 1], p.X);
    set(Columns[p.X - 1], p.Y);
    set(Rising[p.X + p.Y - 2], p.X);
    set(Falling[p.Y - p.X + Size - 1], p.X);
}

void PackedLines::TakeOff(BoardPoint p) {
    auto clear = [](uint64_t& word, int32_t index) {
        word &= ~(uint64_t{3} << (2 * (index + Pad - 1)));
    };
    clear(Rows[p.Y - 1], p.X);
    clear(Columns[p.X - 1], p.Y);
    clear(Rising[p.X + p.Y - 2], p.X);
    clear(Falling[p.Y - p.X + Size - 1], p.X);
}

PointValues PackedLines::ValuesAt(BoardPoint point, bool placed) const {
    uint32_t lines[4];
    Around(point, lines);
    uint32_t attack[4], defence[4];
    // The trial stone exists only in these copies; without it the centre keeps what the cell
    // holds.
    for (int d = 0; d < 4; ++d) {
        attack[d] = placed ? WithCentre(lines[d], StateOwn) : lines[d];
        defence[d] = placed ? WithCentre(lines[d], StateOther) : lines[d];
    }
    return {Combine(AttackWorths, attack, AttackThreatMultiplier),
            Combine(DefenceWorths, defence, DefenceThreatMultiplier)};
}

int32_t PackedLines::AttackAt(BoardPoint point, bool placed) const {
    uint32_t lines[4];
    Around(point, lines);
    if (placed)
        for (uint32_t& line : lines) line = WithCentre(line, StateOwn);
    return Combine(AttackWorths, lines, AttackThreatMultiplier);
}

} // namespace fiverow
