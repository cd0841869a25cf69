// pbrain-fiverow: the engine as a brain of the line protocol over standard
// input and output, for game managers and tournament tools.
#include <iostream>
#include <optional>
#include <string_view>

#include "brain/Brain.h"
#include "brain/BrainUsage.h"
#include "platform/Console.h"

int main(int argc, char** argv) {
    using namespace fiverow;
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << BrainUsage << BrainHelp;
        return ExitBrainEnded;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "pbrain-fiverow " << FIVEROW_VERSION << "\n";
        return ExitBrainEnded;
    }
    // --level classic|beginner|sharp, for managers that pass arguments.
    std::optional<Level> level = Level::Classic;
    if (argc == 3 && std::string_view(argv[1]) == "--level") level = LevelNamed(argv[2]);
    if ((argc != 1 && argc != 3) || (argc == 3 && std::string_view(argv[1]) != "--level") ||
        !level) {
        std::cerr << BrainUsage;
        return ExitBrainUsage;
    }
    platform::UseBinaryStandardInput();
    std::ios::sync_with_stdio(false);
    Brain brain(std::cin, std::cout, platform::DefaultClock(), platform::DefaultRandom(), *level);
    return brain.Run();
}
