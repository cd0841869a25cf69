#include "play/LinePattern.h"

#include <algorithm>
#include <array>

namespace fiverow {

namespace {
// A line of nine cells, the point in the middle holding the side's stone:
// 0 free, 1 the side's, 2 blocked.
using Line = std::array<uint8_t, 9>;
constexpr int Middle = 4;
constexpr int States = 6561; // 3 to the eighth: the cells around the point

int StateOf(const Line& line) {
    int state = 0;
    for (int i = 8; i >= 0; --i)
        if (i != Middle) state = state * 3 + line[i];
    return state;
}

bool FiveThrough(const Line& line) {
    for (int start = 0; start + 4 < 9; ++start) {
        bool all = true;
        for (int i = start; i < start + 5; ++i) all = all && line[i] == 1;
        if (all) return true;
    }
    return false;
}

// The pattern of every state, each found once from the states with one more
// of the side's stones.
class Patterns {
public:
    Pattern Of(Line& line) {
        const int state = StateOf(line);
        if (Known[state]) return Found[state];
        Pattern found = Pattern::None;
        if (FiveThrough(line)) {
            found = Pattern::Five;
        } else {
            int fivePoints = 0;
            Pattern best = Pattern::None;
            for (int e = 0; e < 9; ++e) {
                if (e == Middle || line[e] != 0) continue;
                line[e] = 1;
                if (FiveThrough(line)) {
                    ++fivePoints;
                } else {
                    const Pattern next = Of(line);
                    best = std::max(best, Below(next));
                }
                line[e] = 0;
            }
            found = fivePoints >= 2 ? Pattern::OpenFour : fivePoints == 1 ? Pattern::Four : best;
        }
        Known[state] = true;
        Found[state] = found;
        return found;
    }

private:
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
    std::array<bool, States> Known{};
    std::array<Pattern, States> Found{};
};

struct KeyTable {
    // By key, then side: both sides' patterns of a key side by side.
    std::array<std::array<Pattern, 2>, 1 << 16> Of;
    KeyTable() {
        Patterns patterns;
        for (int side = 0; side < 2; ++side)
            for (uint32_t key = 0; key < (1u << 16); ++key) {
                Line line{};
                line[Middle] = 1;
                for (int slot = 0; slot < 8; ++slot) {
                    const uint32_t code = (key >> (2 * slot)) & 3;
                    const int cell = slot < 4 ? slot : slot + 1;
                    line[cell] = code == 0 ? 0 : code == static_cast<uint32_t>(side + 1) ? 1 : 2;
                }
                Of[key][side] = patterns.Of(line);
            }
    }
};

const KeyTable& Table() {
    static const KeyTable table;
    return table;
}
} // namespace

Pattern PatternOf(LineKey key, Side side) {
    return Table().Of[key][Index(side)];
}

const std::array<Pattern, 2>& PatternsOf(LineKey key) {
    return Table().Of[key];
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

} // namespace fiverow
