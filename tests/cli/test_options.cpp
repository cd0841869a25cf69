// The command line's options and usage text: each option taken at its place,
// its value checked, and one line for a bad one.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Options.h"
#include "cli/Usage.h"

namespace {
using namespace fiverow;

// What one take call leaves behind, gathered so that a check can pick out the result, the index or
// the message from a single expression.
struct Taken {
    OptionTaken Result;
    // The index rests on the last argument used, not past it: {"--jobs", "4"} ends at 1, on the
    // value, while an option that is not taken leaves 0.
    size_t At;       // where i stands afterwards
    std::string Err; // what err was told
};

// Each call starts with its own index 0 and an empty err, so nothing carries over from one check
// to the next; only what the lambda captures lasts. take runs before the struct is filled, because
// i and err hold their final values only afterwards.
template <typename Take> Taken Apply(const Arguments& args, Take take) {
    std::ostringstream err;
    size_t i = 0;
    const OptionTaken result = take(args, i, err);
    return {result, i, err.str()};
}

TEST(Options, EachOptionTakesItsValueOrTellsWhatIsWrong) {
    struct Case {
        const char* name;
        Arguments args;
        OptionTaken result;
        size_t at;
        std::string err;
    };
    // The index tells two kinds of Bad apart: a value that was read and refused leaves 1, a
    // missing value leaves 0. "+2" is refused although it reads as a number, so a sign is not
    // accepted.
    const std::vector<Case> cases = {
        {"jobs", {"--jobs", "4"}, OptionTaken::Yes, 1, ""},
        {"jobs zero",
         {"--jobs", "0"},
         OptionTaken::Bad,
         1,
         "fiverow: --jobs is a number of threads from 1 to 1024, not 0\n"},
        {"jobs missing", {"--jobs"}, OptionTaken::Bad, 0, "fiverow: --jobs needs a value\n"},
        {"another option", {"--json"}, OptionTaken::No, 0, ""},
        {"jobs with a sign",
         {"--jobs", "+2"},
         OptionTaken::Bad,
         1,
         "fiverow: --jobs is a number of threads from 1 to 1024, not +2\n"},
    };
    for (const Case& c : cases) {
        // Fresh for each case and different from 4, so the check below can pass only when TakeJobs
        // stored the value.
        unsigned jobs = 1;
        const Taken t =
            Apply(c.args, [&](auto& a, size_t& i, auto& err) { return TakeJobs(a, i, jobs, err); });
        EXPECT_EQ(t.Result, c.result) << c.name;
        EXPECT_EQ(t.At, c.at) << c.name;
        EXPECT_EQ(t.Err, c.err) << c.name;
        // The expected 4 is fixed here, so another case ending in Yes has to use the value 4 or
        // bring its own expected number.
        if (c.result == OptionTaken::Yes) {
            EXPECT_EQ(jobs, 4u) << c.name;
        }
    }
}

TEST(Options, RecordOptionsSideAndPlace) {
    // One object serves the four calls below, so a value set by one call is still there in the
    // next.
    MoveStringOptions strings;
    EXPECT_EQ(
        Apply({"--rows", "top"},
              [&](auto& a, size_t& i, auto& err) { return TakeRecordOption(a, i, strings, err); })
            .Result,
        OptionTaken::Yes);
    EXPECT_EQ(strings.Rows, RowOrder::Top);
    EXPECT_EQ(
        Apply({"--size", "22"},
              [&](auto& a, size_t& i, auto& err) { return TakeRecordOption(a, i, strings, err); })
            .Result,
        OptionTaken::Yes);
    // 22 is the upper limit itself and is accepted; the 4 tried next is one below the lower limit
    // of 5.
    EXPECT_EQ(strings.Size, 22);
    EXPECT_EQ(
        Apply({"--size", "4"},
              [&](auto& a, size_t& i, auto& err) { return TakeRecordOption(a, i, strings, err); })
            .Err,
        "fiverow: --size is a board size from 5 to 22, not 4\n");
    EXPECT_EQ(
        Apply({"--rows", "left"},
              [&](auto& a, size_t& i, auto& err) { return TakeRecordOption(a, i, strings, err); })
            .Err,
        "fiverow: --rows is bottom or top, not left\n");

    // Starts without a value, and an empty optional equals no Side, so the comparison below also
    // proves that the option set it.
    std::optional<Side> side;
    EXPECT_EQ(Apply({"--side", "o"},
                    [&](auto& a, size_t& i, auto& err) { return TakeSide(a, i, side, err); })
                  .Result,
              OptionTaken::Yes);
    EXPECT_EQ(side, Side::O);
    // The symbols are case-sensitive: a capital X is refused, not read as x.
    EXPECT_EQ(Apply({"--side", "X"},
                    [&](auto& a, size_t& i, auto& err) { return TakeSide(a, i, side, err); })
                  .Err,
              "fiverow: --side is x or o, not X\n");

    RecordPlace place;
    EXPECT_EQ(Apply({"--move", "0"}, [&](auto& a, size_t& i,
                                         auto& err) { return TakeRecordPlace(a, i, place, err); })
                  .Result,
              OptionTaken::Yes);
    // Move 0 is a valid place, while games are counted from 1, so the same "0" is refused for
    // --game.
    EXPECT_EQ(place.Move, 0);
    EXPECT_EQ(Apply({"--game", "0"}, [&](auto& a, size_t& i,
                                         auto& err) { return TakeRecordPlace(a, i, place, err); })
                  .Err,
              "fiverow: --game is the number of a game, from 1, not 0\n");
}

TEST(Usage, EachCommandsUsageComesFromTheOneText) {
    const std::string all = UsageText();
    for (const char* command : {"--positions", "--explain", "--review", "--convert", "--bench"}) {
        const std::string usage = UsageOf(command);
        // rfind with position 0 can match only at the start, which makes this a test for a prefix.
        EXPECT_EQ(usage.rfind(std::string("usage: fiverow ") + command, 0), 0u) << usage;
        // Every line of it is a line of the whole text, but for the first column.
        std::istringstream lines(usage);
        // "usage: " is 7 characters, and that column is cut off before the line is looked up.
        // substr throws when the line is shorter than 7, so each line of a usage text, even a
        // blank one, has to keep the column.
        for (std::string line; std::getline(lines, line);)
            EXPECT_NE(all.find(line.substr(7)), std::string::npos) << command << ": " << line;
    }
    EXPECT_NE(UsageOf("--review").find("RECORD OPTIONS: [--rows"), std::string::npos)
        << "the note a form names comes with it";
    // The counterpart: a command that does not take the record options must not bring their note
    // along.
    EXPECT_EQ(UsageOf("--bench").find("RECORD OPTIONS"), std::string::npos);
    EXPECT_EQ(UsageOf("--explain").find("--review"), std::string::npos);
    EXPECT_EQ(HelpText().rfind(all, 0), 0u) << "--help begins with the usage text";
}

} // namespace
