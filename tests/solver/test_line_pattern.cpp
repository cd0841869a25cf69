// The line patterns of the board, written as lines of eleven cells: the
// point '*' in the middle, the side's stones 'x', the other side's 'o', the
// edge '#', free '.'.
#include <gtest/gtest.h>

#include <string>

#include "solver/LinePattern.h"

namespace {
using namespace fiverow;

LineKey KeyOf(const std::string& line, Side side) {
    LineKey key = 0;
    for (int i = 0; i < 11; ++i) {
        if (i == 5) continue;
        const char c = line[i];
        const uint32_t own = CellCode(Index(side)), other = CellCode(Index(~side));
        const uint32_t code = c == 'x' ? own : c == 'o' ? other : c == '#' ? OffBoard : 0;
        key |= code << (2 * SlotOf(i - 5));
    }
    return key;
}

TEST(LinePattern, WhatAStoneMakesInOneLineUnderEachKindOfFive) {
    struct Case {
        const char* Line;
        Pattern FiveOrMore; // freestyle
        Pattern Exactly;    // standard
    };
    using P = Pattern;
    const Case cases[] = {
        {".xxxx*.....", P::Five, P::Five},
        {"...xx*xx...", P::Five, P::Five},
        {".xxxx*xx...", P::Five, P::None},
        {"xxxxx*.....", P::Five, P::None},
        {"x.xxx*.....", P::OpenFour, P::Four},
        {"..xxx*.....", P::OpenFour, P::OpenFour},
        {"..xxx*.x...", P::OpenFour, P::Four},
        {".x.xx*.x...", P::OpenFour, P::OpenFour},
        {".oxxx*.....", P::Four, P::Four},
        {".#xxx*o....", P::None, P::None},
        {"...xx*.o...", P::OpenThree, P::OpenThree},
        {".xx.x*.....", P::Four, P::Four},
        {"xx.xx*.....", P::Four, P::Three},
        {"....x*x....", P::OpenThree, P::OpenThree},
        {"...x.*x....", P::OpenThree, P::OpenThree},
        {".oxx.*.....", P::Three, P::Three},
        {"...xx*o....", P::Three, P::Three},
        {"....o*xxxo.", P::None, P::None},
        {".....*x....", P::OpenTwo, P::OpenTwo},
        {"....x*.....", P::OpenTwo, P::OpenTwo},
        {"...ox*.....", P::Two, P::Two},
        {".....*.....", P::None, P::None},
        {".o..x*.o...", P::Two, P::Two},
        {".o...*...o.", P::None, P::None},
    };
    for (const Case& c : cases)
        // 'x' stands for the side's stones, for either side.
        for (const Side side : {Side::X, Side::O}) {
            EXPECT_EQ(static_cast<int>(PatternOf(KeyOf(c.Line, side), side, Rule::Freestyle)),
                      static_cast<int>(c.FiveOrMore))
                << c.Line << " for " << Symbol(side) << " under freestyle";
            EXPECT_EQ(static_cast<int>(PatternOf(KeyOf(c.Line, side), side, Rule::Standard)),
                      static_cast<int>(c.Exactly))
                << c.Line << " for " << Symbol(side) << " under standard";
            // Renju: exactly five for x, five or more for o.
            EXPECT_EQ(static_cast<int>(PatternOf(KeyOf(c.Line, side), side, Rule::Renju)),
                      static_cast<int>(side == Side::X ? c.Exactly : c.FiveOrMore))
                << c.Line << " for " << Symbol(side) << " under renju";
        }
}

TEST(LinePattern, TheWindowsOfAFreePoint) {
    struct Case {
        const char* Line;
        uint8_t FiveOrMore, Exactly;
    };
    const Case cases[] = {
        // Exactly five: a window next to a stone of the side counts for nothing.
        {".xxxx*.....", InFour | InThree | InTwo, InFour},
        {"xxxxx*.....", InFour | InThree | InTwo, 0},
        {"...xx*.....", InTwo, InTwo},
        {"..oxx*x....", InThree | InTwo, InThree},
        {".....*.....", 0, 0},
        {"....o*o....", 0, 0},
        {"#xx..*.....", InTwo, InTwo},
        {"..x.x*x....", InThree | InTwo, InThree | InTwo},
    };
    for (const Case& c : cases)
        for (const Side side : {Side::X, Side::O}) {
            const LineKey key = KeyOf(c.Line, side);
            EXPECT_EQ(WindowsIn(LineTable::Of(Rule::Freestyle).At(key), side), c.FiveOrMore)
                << c.Line << " for " << Symbol(side) << " under freestyle";
            EXPECT_EQ(WindowsIn(LineTable::Of(Rule::Standard).At(key), side), c.Exactly)
                << c.Line << " for " << Symbol(side) << " under standard";
        }
}

TEST(LinePattern, WhatTheFourLinesMakeTogether) {
    using P = Pattern;
    struct Case {
        P Lines[4];
        PointThreat Expected;
    };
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
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(static_cast<int>(ThreatOf(c.Lines)), static_cast<int>(c.Expected))
            << "case " << i;
        EXPECT_EQ(ThreatsByCode()[LinesCode(c.Lines[0], c.Lines[1], c.Lines[2], c.Lines[3])],
                  c.Expected)
            << "case " << i << " by its code";
    }
}

} // namespace
