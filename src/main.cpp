// fiverow: with no arguments, plays one move in the working directory through
// the exchange files "Tah.dat" and "plocha.dat"; the other commands only
// dispatch to the front ends.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "explain/ExplainCommand.h"
#include "explain/ReviewCommand.h"
#include "protocol/Batch.h"
#include "protocol/Bench.h"
#include "protocol/ConvertCommand.h"
#include "protocol/ExitStatus.h"
#include "protocol/Run.h"
#include "protocol/Usage.h"

int main(int argc, char** argv) {
    using namespace fiverow;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return RunInDirectory("", std::cerr);
    const std::string_view first = args[0];
    if (args.size() == 1 && first == "--help") {
        std::cout << FiverowHelp;
        return ExitPlayed;
    }
    if (args.size() == 1 && first == "--version") {
        std::cout << "fiverow " << FIVEROW_VERSION << "\n";
        return ExitPlayed;
    }
    if (first == "--positions")
        return PositionsCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (first == "--convert")
        return ConvertCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (first == "--review")
        return ReviewCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (first == "--bench" && args.size() <= 2)
        return RunBench(args.size() == 2 ? args[1] : "", std::cout, std::cerr);
    if (first == "--explain")
        return ExplainCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (first == "--svg" || first == "--json")
        std::cerr << "fiverow: " << first << " comes after --explain\n" << FiverowUsage;
    else
        std::cerr << "fiverow: unknown or incomplete arguments: " << first << "\n" << FiverowUsage;
    return ExitBadInput;
}
