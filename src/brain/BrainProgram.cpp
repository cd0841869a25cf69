/*
 * Settles the level from the arguments, then runs one Brain on standard input and output and
 * returns its status. --help and --version end the run before the input is set up; arguments that
 * do not fit get the usage line on the error stream.
 */
#include "brain/BrainProgram.h"

#include <iostream>
#include <optional>
#include <string_view>

#include "brain/Brain.h"
#include "brain/BrainUsage.h"
#include "platform/Console.h"

namespace fiverow {

int BrainProgram(int argc, char** argv, Level level, const char* name) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << BrainUsageOf(name) << BrainHelp;
        return ExitBrainEnded;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << name << " " << FIVEROW_VERSION << "\n";
        return ExitBrainEnded;
    }
    // --level L, for managers that pass arguments.
    std::optional<Level> chosen = level;
    // A name that gives no level leaves chosen empty, and the test below then ends with the usage
    // line.
    if (argc == 3 && std::string_view(argv[1]) == "--level") chosen = LevelNamed(argv[2]);
    if ((argc != 1 && argc != 3) || (argc == 3 && std::string_view(argv[1]) != "--level") ||
        !chosen) {
        std::cerr << BrainUsageOf(name);
        return ExitBrainUsage;
    }
    platform::UseBinaryStandardInput();
    // Has to come before the first read of std::cin.
    std::ios::sync_with_stdio(false);
    Brain brain(std::cin, std::cout, platform::DefaultClock(), platform::DefaultRandom(), *chosen,
                argc == 3);
    return brain.Run();
}

} // namespace fiverow
