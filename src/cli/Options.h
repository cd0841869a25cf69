// The options of fiverow's commands: each one taken at its place in the
// arguments, its value checked, and a bad or missing value told on the error
// stream in one line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Side.h"
#include "formats/MoveString.h"
#include "play/Level.h"

namespace fiverow {

using Arguments = std::vector<std::string>;

// No: args[i] is not the option; Yes: it was taken and i is at its value;
// Bad: its value is missing or wrong, and err was told.
enum class OptionTaken { No, Yes, Bad };

// The decimal number text within low to high, or nothing.
std::optional<int> ArgumentNumber(std::string_view text, int low, int high);

// NAME VALUE: any value.
OptionTaken TakeValue(const Arguments& args, size_t& i, std::string_view name, std::string& value,
                      std::ostream& err);

// NAME N, N from low to high; what names N in the error, as "a number of
// threads from 1 to 1024".
OptionTaken TakeNumber(const Arguments& args, size_t& i, std::string_view name, int low, int high,
                       std::string_view what, int& value, std::ostream& err);

// --jobs N: threads, 1 to 1024.
OptionTaken TakeJobs(const Arguments& args, size_t& i, unsigned& jobs, std::ostream& err);

// --level classic|beginner|sharp.
// --think MS (0 to 3600000), --depth N (1 to 40) or --nodes N (1 to 2000000000):
// the strong level's limits.
OptionTaken TakeSearchLimit(const Arguments& args, size_t& i, PlayLimits& limits,
                            std::ostream& err);

// --threads N (1 to MaxThreads): the strong level's search threads, which a
// fixed depth or number of nodes leaves at one.
OptionTaken TakeThreads(const Arguments& args, size_t& i, PlayLimits& limits, std::ostream& err);

OptionTaken TakeLevel(const Arguments& args, size_t& i, Level& level, std::ostream& err);

// --side x|o.
OptionTaken TakeSide(const Arguments& args, size_t& i, std::optional<Side>& side,
                     std::ostream& err);

// --rule freestyle|standard|renju, once.
OptionTaken TakeRule(const Arguments& args, size_t& i, std::optional<Rule>& rule,
                     std::ostream& err);

// --rows bottom|top or --size N (5 to 22): how move strings are read.
OptionTaken TakeRecordOption(const Arguments& args, size_t& i, MoveStringOptions& options,
                             std::ostream& err);

// --game G (from 1) and --move K (from 0): a position of a record file.
struct RecordPlace {
    int Game = 1;
    std::optional<int> Move; // none: after the last move
};
OptionTaken TakeRecordPlace(const Arguments& args, size_t& i, RecordPlace& place,
                            std::ostream& err);

} // namespace fiverow
