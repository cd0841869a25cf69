// pbrain-fiverow: the engine as a brain of the line protocol over standard
// input and output, for game managers and tournament tools.
#include <iostream>
#include <string_view>

#include "Brain.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout
            << "usage: pbrain-fiverow\n"
               "Speaks the brain protocol of game managers on standard input and output:\n"
               "START 20, BEGIN, TURN x,y, BOARD ... DONE, INFO key value, TAKEBACK x,y,\n"
               "PLAY x,y, RESTART, RECTSTART 20,20, ABOUT, END. Only freestyle on 20 by 20.\n";
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "pbrain-fiverow " << FIVEROW_VERSION << "\n";
        return 0;
    }
    if (argc > 1) {
        std::cerr << "usage: pbrain-fiverow [--help | --version]\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    Brain brain(std::cin, std::cout);
    return brain.Run();
}
