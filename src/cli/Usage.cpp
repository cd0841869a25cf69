#include "cli/Usage.h"

#include <algorithm>
#include <vector>

namespace fiverow {

namespace {
// Each form begins "fiverow" after the first column; the lines below it that
// begin further in tell what it does. A line "NAME: ..." is a note, which the
// forms that name it in brackets carry along.
constexpr const char* Forms =
    "usage: fiverow                  play one move in the working directory\n"
    "       fiverow --positions FILE [--jobs N] [--level classic|beginner|sharp|strong]\n"
    "                       [--think MS | --depth N | --nodes N] [--threads N]\n"
    "                                decide every position of FILE\n"
    "       fiverow --explain [DIR] [--rule R] [--svg FILE] [--json]\n"
    "                                explain the move for the game in DIR\n"
    "       fiverow --explain RECORD [--game G] [--move K] [RECORD OPTIONS] [--rule R]\n"
    "                       [--svg FILE] [--json]\n"
    "                                explain the move after move K of a game record\n"
    "       fiverow --review RECORD [--game G] [--side x|o] [--notation players|protocol] "
    "[--json]\n"
    "                       [--svg DIR] [RECORD OPTIONS] [--rule R] [--jobs N] [--nodes N]\n"
    "                                review every move of every game of RECORD\n"
    "       fiverow --convert RECORD --to sgf|moves|psq [--out DIR] [RECORD OPTIONS]\n"
    "                                print the games of RECORD as SGF, move strings\n"
    "                                or .psq records\n"
    "       RECORD OPTIONS: [--rows bottom|top] [--size N] (for move strings)\n"
    "       fiverow --bench [FILE] [--level strong [--depth N | --nodes N | --think MS]\n"
    "                       [--threads N]]\n"
    "                                decide every position of FILE (default: the\n"
    "                                built-in set) and print a signature and the time\n"
    "       fiverow --help | --version\n";

constexpr const char* Details =
    "fiverow chooses one move of five-in-a-row (freestyle, 20 by 20).\n"
    "\n"
    "With no arguments it reads its symbol ('x' or 'o') from the first character\n"
    "of \"Tah.dat\" and the position from \"plocha.dat\" (20 lines of 20 characters:\n"
    "'-' empty, 'x' and 'o' stones) in the working directory, and replaces the\n"
    "content of \"Tah.dat\" with its move: 0-based column, ',', 0-based row.\n"
    "\n"
    "  --positions FILE  decide each position of FILE (blocks of a line \"s\" or\n"
    "                    \"s c,r\" and 20 board rows; \"s n=N\" and N rows for an\n"
    "                    N by N board) and print one answer a line; with\n"
    "                    expected answers, print mismatches and a summary\n"
    "    --jobs N        decide on N threads (default: the machine's cores); the\n"
    "                    answers come in file order for every N\n"
    "    --level L       classic (the default: the engine), beginner (the greedy\n"
    "                    best point alone), sharp (the engine, but a win by fours\n"
    "                    is played, and the opponent's stopped, when there is one)\n"
    "                    or strong (a deeper search of its own)\n"
    "    --think MS      strong: think MS milliseconds a position (default: 1 s\n"
    "                    less a margin)\n"
    "    --depth N       strong: search to depth N, the same move on every run\n"
    "    --nodes N       strong: search N nodes, the same move on every run\n"
    "    --threads N     strong: search on N threads (1 to 64, default 1) that\n"
    "                    share one table, with --think only (a fixed depth or\n"
    "                    number of nodes searches on one)\n"
    "  --explain [DIR]   decide as the run does for the exchange files of DIR\n"
    "                    (default: the working directory), write nothing into\n"
    "                    them, and print why the move was chosen\n"
    "    --svg FILE      also draw the decision as an SVG picture into FILE\n"
    "    --json          print the explanation as JSON instead of text\n"
    "  --explain RECORD  the same for the position after the last move of the first\n"
    "                    game of a record file (SGF or move strings), at any size\n"
    "    --game G        the G-th game of the file\n"
    "    --move K        the position after move K (0: before the first)\n"
    "  --review RECORD   for every move of every game: the engine's answer on the\n"
    "                    position before it and whether the two agree, and what the\n"
    "                    threat solver proves: a forced win the mover had (by fours\n"
    "                    or by threats, with its line), a win missed, a losing move\n"
    "                    and the move advised instead, a position already lost, a\n"
    "                    five missed, a four left open; the mover's chance to win\n"
    "                    before and after the move as the strong level judges it,\n"
    "                    and the move's mark by the chance it lost (best, good,\n"
    "                    inaccuracy from 5 points, mistake from 10, blunder from\n"
    "                    20); each game's turning points, and the loser's (proven,\n"
    "                    else judged); a summary a game and for the file; the\n"
    "                    engine's next move; progress on standard error when it\n"
    "                    is a terminal\n"
    "    --game G        review only the G-th game of the file\n"
    "    --side x|o      review only that side's moves\n"
    "    --notation N    points as players write them (players: h8, the default) or\n"
    "                    as the brain protocol does (protocol: 7,7, from the top)\n"
    "    --json          JSON lines: one object a move, then a game, then the file\n"
    "    --svg DIR       draw game-N.svg (who holds a win, the turning points, x's\n"
    "                    chance by move with the marks) and each side's worst move\n"
    "    --jobs N        decide on N threads (default: the machine's cores)\n"
    "    --nodes N       judge each position at N nodes of the strong level\n"
    "                    (default 10000; the same judgement on every run); with\n"
    "                    it, wins are sought again within 12 moves where one is\n"
    "                    likely, and each move's claims are searched that far\n"
    "                    (0: no judgement, and proofs within 4 moves alone)\n"
    "  --convert RECORD --to sgf|moves|psq\n"
    "                    print the games of a record file in the form asked for\n"
    "    --out DIR       psq: write each game into DIR/game-N.psq (a .psq record\n"
    "                    holds one game)\n"
    "  Record files: a file that begins \"Piskvorky 20x20\" is a .psq record of\n"
    "  a tournament manager (one game; its league names the rule, its moves of\n"
    "  time 0 before the first timed one are the manager's opening); a file\n"
    "  whose first character is '(' is SGF (FF[4], GM[4]);\n"
    "  any other is one move string a line, as h8i9j10: a column letter from 'a'\n"
    "  and a row number from 1. --rows bottom (the default: h8 is the centre of\n"
    "  15 by 15) or top says where rows are counted from, --size N (default 15)\n"
    "  the board of move strings. --rule freestyle|standard|renju is the rule of\n"
    "  a game whose record names none, and of DIR (default freestyle; SGF's RU\n"
    "  names it): under standard\n"
    "  (exactly five wins) and renju (exactly five for x, who may not play an\n"
    "  overline, a double four or a double three) the review tells the solver's\n"
    "  facts under the rule and a forbidden point as the move that lost, without\n"
    "  the engine, which plays freestyle; --explain tells black's forbidden\n"
    "  points, the wins under the rule and the strong level's move instead.\n"
    "  --bench [FILE]    decide every position of FILE (default: the 200 built\n"
    "                    in) and print their number, a signature of the answers\n"
    "                    (equal wherever the engine decides alike) and the time\n"
    "    --level strong  bench the strong level instead: at depth 4 (or --depth N,\n"
    "                    --nodes N) with a signature, or --think MS a position,\n"
    "                    with the depths reached; nodes, time and nodes a second\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "\n"
    "Exit status: 0 move written (or all positions passed), 1 the answer could not\n"
    "be written (or a position failed, or a picture could not be written), 2 bad\n"
    "input or bad usage, 3 some game of a record file was refused (the others\n"
    "were reviewed or converted).\n"
    "\n"
    "The manual page fiverow(6) tells more: man fiverow once installed, or\n"
    "man -l build/man/fiverow.6 in a build tree.\n";

struct UsageLine {
    std::string Text; // without the column of "usage: "
    bool Form = false;
};

std::vector<UsageLine> Lines() {
    std::vector<UsageLine> lines;
    const std::string_view all = Forms;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\n', at);
        std::string_view line = all.substr(at, end - at);
        line.remove_prefix(std::min<size_t>(line.size(), 7)); // "usage: " or its blank column
        lines.push_back({std::string(line), line.substr(0, 8) == "fiverow "});
        at = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text.append(i == 0 ? "usage: " : "       ");
        text.append(lines[i]).push_back('\n');
    }
    return text;
}
} // namespace

std::string UsageText() {
    return Forms;
}

std::string UsageOf(std::string_view command) {
    std::vector<std::string> chosen;
    std::vector<std::string> notes;
    bool taking = false;
    for (const UsageLine& line : Lines()) {
        if (line.Form) {
            taking =
                line.Text.compare(8, command.size(), command) == 0 &&
                (line.Text.size() == 8 + command.size() || line.Text[8 + command.size()] == ' ');
        } else if (const size_t colon = line.Text.find(": ");
                   line.Text[0] != ' ' && colon != std::string::npos) {
            // A note: kept when a chosen form names it.
            std::string name = "[";
            name.append(line.Text, 0, colon).push_back(']');
            for (const std::string& form : chosen)
                if (form.find(name) != std::string::npos) {
                    notes.push_back(line.Text);
                    break;
                }
            taking = false;
            continue;
        }
        if (taking) chosen.push_back(line.Text);
    }
    if (chosen.empty()) return UsageText();
    chosen.insert(chosen.end(), notes.begin(), notes.end());
    return Joined(chosen);
}

std::string HelpText() {
    std::string text = Forms;
    text.append("\n").append(Details);
    return text;
}

} // namespace fiverow
