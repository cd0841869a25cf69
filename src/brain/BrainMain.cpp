// pbrain-fiverow: the engine as a brain of the line protocol over standard
// input and output, for game managers and tournament tools.
#include <iostream>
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
    if (argc > 1) {
        std::cerr << BrainUsage;
        return ExitBrainUsage;
    }
    platform::UseBinaryStandardInput();
    std::ios::sync_with_stdio(false);
    Brain brain(std::cin, std::cout);
    return brain.Run();
}
