#include "solver/LinePattern.h"

#include <algorithm>
#include <array>
#include <memory>

namespace fiverow {

namespace {
// A line of eleven cells, the point in the middle: 0 free, 1 the side's
// stone, 2 blocked (the other side's stone or the edge).
using Line = std::array<uint8_t, 11>;
constexpr int Middle = 5;
constexpr int States = 59049; // 3 to the tenth: the cells around the point

int StateOf(const Line& line) {
    int state = 0;
    for (int i = 10; i >= 0; --i)
        if (i != Middle) state = state * 3 + line[i];
    return state;
}

// The patterns and windows of every state for one kind of five: five or
// more in a row, or exactly five. Each pattern is found once, from the
// states with one more of the side's stones.
class Kind {
public:
    explicit Kind(bool exact) : Exact(exact) {}

    // The pattern of a stone on the middle of line, which holds it.
    Pattern PatternOf(Line& line) {
        const int state = StateOf(line);
        if (Known[state]) return Found[state];
        Pattern found = Pattern::None;
        if (FiveThrough(line)) {
            found = Pattern::Five;
        } else {
            int fivePoints = 0;
            Pattern best = Pattern::None;
            // A point farther than four cells shares no window with the middle.
            for (int e = 1; e <= 9; ++e) {
                if (e == Middle || line[e] != 0) continue;
                line[e] = 1;
                if (FiveThrough(line))
                    ++fivePoints;
                else
                    best = std::max(best, Below(PatternOf(line)));
                line[e] = 0;
            }
            found = fivePoints >= 2 ? Pattern::OpenFour : fivePoints == 1 ? Pattern::Four : best;
        }
        Known[state] = true;
        Found[state] = found;
        return found;
    }

    // The windows of the free middle of line.
    uint8_t WindowsOf(const Line& line) const {
        uint8_t bits = 0;
        for (int s = 1; s <= Middle; ++s) {
            int own = 0;
            bool blocked = false;
            for (int i = s; i < s + 5; ++i) {
                own += line[i] == 1;
                blocked = blocked || line[i] == 2;
            }
            if (blocked || !Counts(line, s)) continue;
            if (own == 2) bits |= InTwo;
            if (own == 3) bits |= InThree;
            if (own == 4) bits |= InFour;
        }
        return bits;
    }

    // Both, in a side's three and three bits.
    uint16_t FactsOf(Line& line) {
        line[Middle] = 0;
        const uint8_t windows = WindowsOf(line);
        line[Middle] = 1;
        const Pattern pattern = PatternOf(line);
        return static_cast<uint16_t>(static_cast<int>(pattern) | windows << 3);
    }

private:
    // Whether the window beginning at s counts as a five's: where six does
    // not win, the cells beyond its ends hold none of the side's stones.
    bool Counts(const Line& line, int s) const {
        return !Exact || (line[s - 1] != 1 && line[s + 5] != 1);
    }
    bool FiveThrough(const Line& line) const {
        for (int s = 1; s <= Middle; ++s) {
            bool all = true;
            for (int i = s; i < s + 5; ++i) all = all && line[i] == 1;
            if (all && Counts(line, s)) return true;
        }
        return false;
    }
    // What a stone that would make next makes now.
    static Pattern Below(Pattern next) {
        switch (next) {
        case Pattern::OpenFour:
            return Pattern::OpenThree;
        case Pattern::Four:
            return Pattern::Three;
        case Pattern::OpenThree:
            return Pattern::OpenTwo;
        case Pattern::Three:
            return Pattern::Two;
        default:
            return Pattern::None;
        }
    }

    bool Exact;
    std::array<bool, States> Known{};
    std::array<Pattern, States> Found{};
};

// The state of five cells' codes (ten bits) as side sees them, in base 3.
std::array<std::array<uint16_t, 1024>, 2> HalfStates() {
    std::array<std::array<uint16_t, 1024>, 2> states{};
    for (int side = 0; side < 2; ++side)
        for (uint32_t half = 0; half < 1024; ++half) {
            uint32_t state = 0;
            for (int slot = 4; slot >= 0; --slot) {
                const uint32_t code = (half >> (2 * slot)) & 3;
                state = state * 3 + (code == 0 ? 0 : code == CellCode(side) ? 1 : 2);
            }
            states[side][half] = static_cast<uint16_t>(state);
        }
    return states;
}
} // namespace

LineTable::LineTable(Rule rule)
    : Narrow(rule == Rule::Freestyle), Shift(Narrow ? 2 : 0), Mask(Narrow ? 0xffff : 0xfffff) {
    // Large (a table of every state each): kept off the stack.
    const auto exact = std::make_unique<Kind>(true), more = std::make_unique<Kind>(false);
    std::array<Kind*, 2> kinds{};
    for (const Side side : {Side::X, Side::O})
        kinds[Index(side)] = RowWins(rule, side, 6) ? more.get() : exact.get();
    // The facts of every state first, then of every key through its state:
    // a key is its two halves of five cells, and a state theirs in base 3.
    std::array<std::vector<uint16_t>, 2> byState;
    for (int side = 0; side < 2; ++side) {
        byState[side].resize(States);
        for (int state = 0; state < States; ++state) {
            Line line{};
            for (int i = 0, rest = state; i < 11; ++i)
                if (i != Middle) {
                    line[i] = static_cast<uint8_t>(rest % 3);
                    rest /= 3;
                }
            byState[side][state] = kinds[side]->FactsOf(line);
        }
    }
    const auto halves = HalfStates();
    const uint32_t count = Narrow ? 1u << 16 : 1u << (2 * LineSlots);
    Facts.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        // Under freestyle the index is the key without its farthest cells.
        const LineKey key = Narrow ? i << 2 : i;
        LineFacts facts = 0;
        for (int side = 0; side < 2; ++side) {
            const int state = halves[side][key & 1023] + 243 * halves[side][key >> 10];
            facts = static_cast<LineFacts>(facts | byState[side][state] << (6 * side));
        }
        Facts[i] = facts;
    }
}

const LineTable& LineTable::Of(Rule rule) {
    switch (rule) {
    case Rule::Standard: {
        static const LineTable table(Rule::Standard);
        return table;
    }
    case Rule::Renju: {
        static const LineTable table(Rule::Renju);
        return table;
    }
    case Rule::Freestyle:
        break;
    }
    static const LineTable table(Rule::Freestyle);
    return table;
}

Pattern PatternOf(LineKey key, Side side, Rule rule) {
    return PatternIn(LineTable::Of(rule).At(key), side);
}

PointThreat ThreatOf(const Pattern (&lines)[4]) {
    int fours = 0, openThrees = 0;
    bool minor = false, openFour = false;
    for (const Pattern p : lines) {
        if (p == Pattern::Five) return PointThreat::Five;
        openFour = openFour || p == Pattern::OpenFour;
        fours += p == Pattern::Four;
        openThrees += p == Pattern::OpenThree;
        minor = minor || p != Pattern::None;
    }
    if (openFour || fours >= 2) return PointThreat::OpenFour;
    if (fours == 1) return openThrees > 0 ? PointThreat::FourThree : PointThreat::Four;
    if (openThrees >= 2) return PointThreat::DoubleThree;
    if (openThrees == 1) return PointThreat::OpenThree;
    return minor ? PointThreat::Minor : PointThreat::None;
}

const std::array<PointThreat, LineCodes>& ThreatsByCode() {
    static const std::array<PointThreat, LineCodes> table = [] {
        std::array<PointThreat, LineCodes> made{};
        for (int code = 0; code < LineCodes; ++code) {
            const Pattern lines[4] = {
                static_cast<Pattern>(code & 7), static_cast<Pattern>((code >> 3) & 7),
                static_cast<Pattern>((code >> 6) & 7), static_cast<Pattern>((code >> 9) & 7)};
            made[code] = ThreatOf(lines);
        }
        return made;
    }();
    return table;
}

} // namespace fiverow
