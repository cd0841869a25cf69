// fiverow: with no arguments, plays one move in the working directory through
// the exchange files "Tah.dat" and "plocha.dat"; the other commands only
// dispatch to their modules.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/BenchCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/ExplainCommand.h"
#include "cli/PositionsCommand.h"
#include "cli/ReviewCommand.h"
#include "cli/Run.h"
#include "cli/Usage.h"

// Runs the first branch that matches and returns its exit status, so the usage text at the end is
// reached only when no command matched.
int main(int argc, char** argv) {
    using namespace fiverow;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return RunInDirectory("", std::cerr);
    // A view into args[0], valid as long as args is neither changed nor destroyed; rest holds
    // copies of the words after it.
    const std::string_view first = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // --help and --version count only when they stand alone: "--help x" matches no branch and ends
    // with the usage text and ExitBadInput.
    if (args.size() == 1 && first == "--help") {
        std::cout << HelpText();
        return ExitPlayed;
    }
    if (args.size() == 1 && first == "--version") {
        std::cout << "fiverow " << FIVEROW_VERSION << "\n";
        return ExitPlayed;
    }
    if (first == "--positions") return PositionsCommand(rest, std::cout, std::cerr);
    if (first == "--convert") return ConvertCommand(rest, std::cout, std::cerr);
    if (first == "--review") return ReviewCommand(rest, std::cout, std::cerr);
    if (first == "--bench") return BenchCommand(rest, std::cout, std::cerr);
    if (first == "--explain") return ExplainCommand(rest, std::cout, std::cerr);
    // These words are known but cannot come first, so the message names the right order instead of
    // calling them unknown.
    if (first == "--svg" || first == "--json")
        ErrorLine(std::cerr) << first << " comes after --explain or --review\n";
    else
        ErrorLine(std::cerr) << "unknown or incomplete arguments: " << first << "\n";
    std::cerr << UsageText();
    return ExitBadInput;
}
