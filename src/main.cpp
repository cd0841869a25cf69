// fiverow: with no arguments, plays one move in the working directory through
// the exchange files "Tah.dat" and "plocha.dat".
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Decision.h"
#include "ExplainJson.h"
#include "ExplainReport.h"
#include "ExplainSvg.h"
#include "Explanation.h"
#include "Positions.h"
#include "Run.h"
#include "platform/TextFile.h"

namespace {
constexpr const char* Usage =
    "usage: fiverow                  play one move in the working directory\n"
    "       fiverow --positions FILE decide every position of FILE\n"
    "       fiverow --explain [DIR] [--svg FILE] [--json]\n"
    "                                explain the move for the game in DIR\n"
    "       fiverow --help | --version\n";

constexpr const char* Help =
    "fiverow chooses one move of five-in-a-row (freestyle, 20 by 20).\n"
    "\n"
    "With no arguments it reads its symbol ('x' or 'o') from the first character\n"
    "of \"Tah.dat\" and the position from \"plocha.dat\" (20 lines of 20 characters:\n"
    "'-' empty, 'x' and 'o' stones) in the working directory, and replaces the\n"
    "content of \"Tah.dat\" with its move: 0-based column, ',', 0-based row.\n"
    "\n"
    "  --positions FILE  decide each position of FILE (blocks of a line \"s\" or\n"
    "                    \"s c,r\" and 20 board rows) and print one answer a line;\n"
    "                    with expected answers, print mismatches and a summary\n"
    "  --explain [DIR]   decide as the run does for the exchange files of DIR\n"
    "                    (default: the working directory), write nothing into\n"
    "                    them, and print why the move was chosen\n"
    "    --svg FILE      also draw the decision as an SVG picture into FILE\n"
    "    --json          print the explanation as JSON instead of text\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "\n"
    "Exit status: 0 move written (or all positions passed), 1 the answer could not\n"
    "be written (or a position failed), 2 bad input or bad usage.\n";

int ExplainGame(const std::vector<std::string>& args) {
    std::string dir; // the working directory
    std::string svg;
    bool json = false;
    bool haveDir = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--svg" && i + 1 < args.size()) {
            svg = args[++i];
        } else if (!haveDir && (args[i].empty() || args[i][0] != '-')) {
            dir = args[i];
            haveDir = true;
        } else {
            std::cerr << "fiverow: unknown or incomplete arguments\n" << Usage;
            return 2;
        }
    }
    const std::optional<Game> game = ReadGame(dir, std::cerr);
    if (!game) return ExitBadInput;
    const Explanation e = Explain(game->Cells, game->Own);
    std::cout << (json ? ReportJson(e) : ReportText(e));
    if (!svg.empty()) {
        const std::string written = platform::ReplaceFileAtomically(svg, ReportSvg(e));
        if (!written.empty()) {
            std::cerr << "fiverow: " << svg << ": " << written << "\n";
            return 1;
        }
    }
    return 0;
}

int DecidePositions(const std::string& fileName) {
    const platform::FileRead file = platform::ReadWholeFile(fileName);
    if (!file.Ok) {
        std::cerr << "fiverow: " << fileName << ": " << file.Error << "\n";
        return 2;
    }
    const PositionsRead read = ParsePositions(file.Text, fileName);
    if (!read.Ok) {
        std::cerr << "fiverow: " << read.Error << "\n";
        return 2;
    }
    size_t passed = 0;
    size_t failed = 0;
    bool checked = false;
    for (size_t i = 0; i < read.Positions.size(); ++i) {
        const Position& position = read.Positions[i];
        const std::string answer = FormatAnswer(Decide(position.Cells, position.Own));
        std::cout << answer << "\n";
        if (!position.Expected) continue;
        checked = true;
        if (*position.Expected == answer) {
            ++passed;
        } else {
            ++failed;
            std::cout << "mismatch in block " << i + 1 << " (line " << position.Line
                      << "): expected " << *position.Expected << ", got " << answer << "\n";
        }
    }
    if (checked) std::cout << passed << " passed, " << failed << " failed\n";
    return failed > 0 ? 1 : 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 1) return RunInDirectory("", std::cerr);
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") {
        std::cout << Help;
        return 0;
    }
    if (argc == 2 && first == "--version") {
        std::cout << "fiverow " << FIVEROW_VERSION << "\n";
        return 0;
    }
    if (argc == 3 && first == "--positions") return DecidePositions(argv[2]);
    if (first == "--explain") return ExplainGame(std::vector<std::string>(argv + 2, argv + argc));
    std::cerr << "fiverow: unknown or incomplete arguments\n" << Usage;
    return 2;
}
