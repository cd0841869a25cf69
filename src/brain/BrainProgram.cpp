/*
 * Settles the command line before a Brain exists, then gives it the standard streams and returns
 * what its Run returns as the exit status. The arguments are checked first and the values file is
 * read next, so either refusal leaves with ExitBrainUsage before any command is taken from
 * standard input.
 */
#include "brain/BrainProgram.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

#include "brain/Brain.h"
#include "brain/BrainUsage.h"
#include "platform/Console.h"
#include "platform/TextFile.h"
#include "play/LearnedValues.h"

namespace fiverow {

namespace {
// The value of --threads: a decimal number from 1 to MaxThreads.
std::optional<int> ThreadCount(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character that is no digit, so "8x" parses as 8 but leaves end
    // short and is refused; a number too large for int sets ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (n < 1 || n > MaxThreads) return std::nullopt;
    return n;
}
} // namespace

int BrainProgram(int argc, char** argv, Level level, const char* name) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << BrainUsageOf(name) << BrainHelp;
        return ExitBrainEnded;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << name << " " << FIVEROW_VERSION << "\n";
        return ExitBrainEnded;
    }
    // --level L, --threads N and --values FILE, each at most once, for
    // managers that pass arguments.
    std::optional<Level> chosen = level;
    bool levelAsked = false;
    std::optional<int> threads;
    std::optional<std::string> valuesFile;
    // argc counts the program's name, so whole option and value pairs make it odd: "--threads"
    // alone gives 2 and is refused.
    bool good = argc % 2 == 1;
    for (int i = 1; good && i + 1 < argc; i += 2) {
        const std::string_view option(argv[i]);
        if (option == "--level" && !levelAsked) {
            // An empty result leaves good true; the test of chosen after the loop refuses it.
            chosen = LevelNamed(argv[i + 1]);
            levelAsked = true;
        } else if (option == "--threads" && !threads) {
            threads = ThreadCount(argv[i + 1]);
            good = threads.has_value();
        } else if (option == "--values" && !valuesFile) {
            valuesFile = argv[i + 1];
        } else {
            good = false;
        }
    }
    if (!good || !chosen) {
        std::cerr << BrainUsageOf(name);
        return ExitBrainUsage;
    }
    // A values file is read whole before the first command, or refused.
    std::optional<LearnedValues> values;
    if (valuesFile) {
        const Result<std::string> text = platform::ReadWholeFile(*valuesFile);
        Result<LearnedValues> read =
            text ? ReadLearnedValues(*text, *valuesFile)
                 : Result<LearnedValues>::Failure(*valuesFile + ": " + text.Error());
        if (!read) {
            std::cerr << name << ": the values file is refused: " << read.Error() << "\n";
            return ExitBrainUsage;
        }
        values = *read;
    }
    platform::UseBinaryStandardInput();
    // Must precede the first use of the streams; the earlier writes all end in a return.
    std::ios::sync_with_stdio(false);
    // levelAsked goes separately because chosen alone cannot tell a default level from the same
    // one named by option.
    Brain brain(std::cin, std::cout, platform::DefaultClock(), platform::DefaultRandom(), *chosen,
                levelAsked, threads.value_or(1));
    if (values) brain.UseValues(*values);
    return brain.Run();
}

} // namespace fiverow
