#include "support/ForbiddenFromScratch.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fiverow {

namespace {
char CellAt(const TBoardCells& c, int32_t x, int32_t y) {
    if (x < 1 || y < 1 || x > c.Size || y > c.Size) return '#';
    const char v = c.At(x, y);
    return v == 'x' || v == 'o' ? v : '.';
}

// The cells along a line through p, steps -6 to 6.
std::string LineOf(const TBoardCells& c, BoardPoint p, int32_t dx, int32_t dy) {
    std::string s;
    for (int32_t k = -6; k <= 6; ++k) s += CellAt(c, p.X + k * dx, p.Y + k * dy);
    return s; // p at index 6
}

// Five windows of the line (start a, cells a to a + 4) holding p (index 6).
bool ExactlyFiveAt(const std::string& s, int32_t a) {
    for (int32_t i = a; i < a + 5; ++i)
        if (s[i] != 'x') return false;
    return (a == 0 || s[a - 1] != 'x') && (a + 5 >= 13 || s[a + 5] != 'x');
}

bool SlowThree(TBoardCells b, BoardPoint p, int32_t dx, int32_t dy) {
    for (int32_t k = -5; k <= 5; ++k) {
        const BoardPoint q{p.X + k * dx, p.Y + k * dy};
        if (k == 0 || CellAt(b, q.X, q.Y) != '.') continue;
        b.At(q.X, q.Y) = 'x';
        const std::string s = LineOf(b, p, dx, dy);
        b.At(q.X, q.Y) = '.';
        bool straight = false;
        // .xxxx. at a .. a + 5, p and q among the four, each end a five of exactly five.
        for (int32_t a = 0; a + 5 < 13; ++a) {
            if (s[a] != '.' || s[a + 5] != '.') continue;
            bool four = true;
            for (int32_t i = a + 1; i <= a + 4; ++i) four = four && s[i] == 'x';
            const bool holds = a + 1 <= 6 && 6 <= a + 4 && a + 1 <= 6 + k && 6 + k <= a + 4;
            if (four && holds && (a == 0 || s[a - 1] != 'x') && (a + 6 >= 13 || s[a + 6] != 'x'))
                straight = true;
        }
        if (straight && ForbiddenFromScratch(b, q) == ForbiddenKind::None) return true;
    }
    return false;
}

} // namespace

ForbiddenKind ForbiddenFromScratch(const TBoardCells& cells, BoardPoint p) {
    if (CellAt(cells, p.X, p.Y) != '.') return ForbiddenKind::None;
    TBoardCells b = cells;
    b.At(p.X, p.Y) = 'x';
    const int32_t steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    bool five = false, over = false;
    int32_t fours = 0, threes = 0;
    for (const auto& d : steps) {
        const std::string s = LineOf(b, p, d[0], d[1]);
        for (int32_t a = 2; a <= 6; ++a) five = five || ExactlyFiveAt(s, a);
        for (int32_t a = 1; a <= 6; ++a) {
            bool six = true;
            for (int32_t i = a; i < a + 6; ++i) six = six && s[i] == 'x';
            over = over || six;
        }
        // Fours: windows of five holding p with four x and one free cell
        // that makes exactly five; one four for each set of four stones.
        std::vector<std::string> sets;
        for (int32_t a = 2; a <= 6; ++a) {
            int32_t stones = 0, free = -1;
            for (int32_t i = a; i < a + 5; ++i) {
                if (s[i] == 'x') ++stones;
                if (s[i] == '.') free = i;
            }
            if (stones != 4 || free < 0) continue;
            std::string filled = s;
            filled[free] = 'x';
            if (!ExactlyFiveAt(filled, a)) continue;
            // The same four stones from another window: the same four.
            std::string key;
            for (int32_t i = 0; i < 13; ++i)
                key += (i >= a && i < a + 5 && i != free && s[i] == 'x') ? '1' : '0';
            if (std::find(sets.begin(), sets.end(), key) == sets.end()) sets.push_back(key);
        }
        fours += static_cast<int32_t>(sets.size());
    }
    if (five) return ForbiddenKind::None;
    if (over) return ForbiddenKind::Overline;
    if (fours >= 2) return ForbiddenKind::DoubleFour;
    for (const auto& d : steps) threes += SlowThree(b, p, d[0], d[1]) ? 1 : 0;
    return threes >= 2 ? ForbiddenKind::DoubleThree : ForbiddenKind::None;
}

} // namespace fiverow
