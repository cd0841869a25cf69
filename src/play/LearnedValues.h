// The strong level's learned values of a free point: for each class of its
// four line patterns (the patterns sorted, so that the lines' order does not
// count: 330 classes), its value to its side as the side to move's point and
// as the other side's, fitted to the level's own games (fiverow_eval_train,
// in the engine authors' guide), and a tempo for the side to move. The board sums
// them as stones come and go (ThreatBoard::ValueTable), in whole numbers, so
// every build values alike.
//
// A values file is text: its first line "fiverow values 1", then "rule R",
// "tempo T", one line a class ("0124 35 -20 12 9": the four patterns,
// weakest first, by their numbers in LinePattern.h, then the values as the
// side to move's and as the other's, in ValueScale's parts of the
// evaluation's unit, as is the tempo, then the order of a move there by the
// class of the side's patterns and by the other's, added up in the search's
// order of its quiet moves; each within -32768 to 32767), every class
// once, and last "checksum C": eight hexadecimal digits, the FNV-1a hash of
// every byte before that line but the carriage returns. A file that is cut short, changed or badly
// made is refused whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Rule.h"
#include "platform/Result.h"
#include "solver/ThreatBoard.h"

namespace fiverow {

constexpr int ValueClasses = 330;
// The values are in this part of the evaluation's unit: a point's value
// is kept finer than the sum needs, so that the many points of little worth
// do not add up their roundings.
constexpr int32_t ValueScale = 4;

// The class of a point's four patterns (a LinesCode).
int ValueClassOf(int code);
// The four patterns of a class, weakest first.
std::array<Pattern, 4> PatternsOfClass(int valueClass);

struct LearnedValues {
    Rule Played = Rule::Freestyle;
    int32_t Tempo = 0;
    std::array<int16_t, ValueClasses> AsMover{};
    std::array<int16_t, ValueClasses> AsOther{};
    std::array<int16_t, ValueClasses> OrderMine{};
    std::array<int16_t, ValueClasses> OrderTheirs{};
    // By the code of the four patterns, as the board sums them and the
    // search orders its moves.
    ThreatBoard::ValueTable Table{};
    std::array<int16_t, LineCodes> MineByCode{};
    std::array<int16_t, LineCodes> TheirsByCode{};
    // The file's checksum.
    uint32_t Checksum = 0;

    // The table made from the classes' values.
    void Expand();
};

// The values of a file's text; name names the file in the reason it is refused.
Result<LearnedValues> ReadLearnedValues(std::string_view text, const std::string& name);
// The text of a values file, its checksum with it.
std::string WriteLearnedValues(const LearnedValues& values);

// The values built into the program for rule, from the file of the
// repository (src/play/FreestyleValues.txt); nullptr for a rule that has
// none, which the level values by its weights alone.
const LearnedValues* BuiltInValues(Rule rule);

} // namespace fiverow
