// The line patterns of the strong level's board, written as lines of nine
// cells: the point '*' in the middle, the side's stones 'x', the other
// side's 'o', the edge '#', free '.'.
#include <gtest/gtest.h>

#include <string>

#include "play/LinePattern.h"

namespace {
using namespace fiverow;

// Packs the eight cells around the middle into two bits each, the leftmost lowest: cell i goes to
// bits 2i before the middle and 2(i - 1) after it. In "....*x..." the stone is cell 5, so its code
// lands at bit 8. The line must hold nine characters.
LineKey KeyOf(const std::string& line, Side side) {
    LineKey key = 0;
    int slot = 0;
    for (int i = 0; i < 9; ++i) {
        // The slot stays put here, so the cells on both sides of the point are adjacent in the
        // key.
        if (i == 4) continue;
        const char c = line[i];
        const uint16_t own = CellCode(Index(side)), other = CellCode(Index(~side));
        // Any character not named here reads as a free cell, so a typing slip in a case would pass
        // unnoticed.
        const uint16_t code = c == 'x' ? own : c == 'o' ? other : c == '#' ? OffBoard : 0;
        key = static_cast<LineKey>(key | (code << (2 * slot++)));
    }
    return key;
}

TEST(LinePattern, WhatAStoneMakesInOneLine) {
    struct Case {
        const char* Line;
        Pattern Expected;
    };
    // "x.xx*.x.." is an open four because either gap completes a five: cells 0 to 4 or cells 2 to
    // 6. "oxxx*...." has one such cell, so it is a plain four. "#xxx*o..." has room for four cells
    // only and makes nothing, while seven in a row still counts as a five.
    const Case cases[] = {
        {"xxxx*....", Pattern::Five},      {"..xx*xx..", Pattern::Five},
        {"xxxx*xx..", Pattern::Five},      {".xxx*....", Pattern::OpenFour},
        {"x.xx*.x..", Pattern::OpenFour},  {"oxxx*....", Pattern::Four},
        {"#xxx*o...", Pattern::None},      {"..xx*.o..", Pattern::OpenThree},
        {"xx.x*....", Pattern::Four},      {"...x*x...", Pattern::OpenThree},
        {"..x.*x...", Pattern::OpenThree}, {"oxx.*....", Pattern::Three},
        {"..xx*o...", Pattern::Three},     {"...o*xxxo", Pattern::None},
        {"....*x...", Pattern::OpenTwo},   {"...x*....", Pattern::OpenTwo},
        {"..ox*....", Pattern::Two},       {"....*....", Pattern::None},
        {"o..x*.o..", Pattern::Two},       {"o...*...o", Pattern::None},
    };
    for (const Case& c : cases)
        // 'x' stands for the side's stones, for either side.
        for (const Side side : {Side::X, Side::O})
            EXPECT_EQ(static_cast<int>(PatternOf(KeyOf(c.Line, side), side)),
                      static_cast<int>(c.Expected))
                << c.Line << " for " << Symbol(side);
}

TEST(LinePattern, WhatTheFourLinesMakeTogether) {
    using P = Pattern;
    struct Case {
        P Lines[4];
        PointThreat Expected;
    };
    // A five outranks the rest wherever it stands, and two plain fours equal an open four. Only an
    // open three lifts a four to FourThree; a closed three leaves it a Four.
    const Case cases[] = {
        {{P::Five, P::None, P::None, P::None}, PointThreat::Five},
        {{P::Four, P::Four, P::None, P::None}, PointThreat::OpenFour},
        {{P::None, P::OpenFour, P::None, P::None}, PointThreat::OpenFour},
        {{P::OpenFour, P::None, P::Five, P::None}, PointThreat::Five},
        {{P::Four, P::OpenThree, P::None, P::None}, PointThreat::FourThree},
        {{P::Four, P::Three, P::OpenTwo, P::None}, PointThreat::Four},
        {{P::OpenThree, P::None, P::OpenThree, P::None}, PointThreat::DoubleThree},
        {{P::OpenThree, P::Three, P::None, P::None}, PointThreat::OpenThree},
        {{P::Two, P::Three, P::None, P::OpenTwo}, PointThreat::Minor},
        {{P::None, P::None, P::None, P::None}, PointThreat::None},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(static_cast<int>(ThreatOf(cases[i].Lines)), static_cast<int>(cases[i].Expected))
            << "case " << i;
}

} // namespace
