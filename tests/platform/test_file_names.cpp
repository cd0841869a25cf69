#include <gtest/gtest.h>

#include <string_view>

#include "platform/TextFile.h"

namespace fiverow::platform {
namespace {

struct EndingCase {
    const char* What;
    std::string_view Name;
    std::string_view Suffix;
    bool Ends;
};

TEST(FileNames, EndingsCompareLettersInAnyCase) {
    const EndingCase cases[] = {
        {"same case", "game-1.psq", ".psq", true},
        {"upper-case name", "GAME-1.PSQ", ".psq", true},
        {"mixed-case suffix", "game.psq", ".PsQ", true},
        {"other ending", "game.sgf", ".psq", false},
        {"ending not at the end", "game.psq.txt", ".psq", false},
        {"name shorter than the suffix", "sq", ".psq", false},
        {"the suffix alone", ".psq", ".psq", true},
        {"digits are not letters", "a1", "A1", true},
        {"bytes beyond ASCII compare as they are", "game.\xC3\xA9", ".\xC3\x89", false},
    };
    for (const EndingCase& c : cases) EXPECT_EQ(NameEndsWith(c.Name, c.Suffix), c.Ends) << c.What;
}

} // namespace
} // namespace fiverow::platform
