// The usage and help texts of both programs.
#pragma once

namespace fiverow {

// Holds the command line texts as constants, each made of adjacent literals that the language
// joins into one string. A line therefore ends only where its literal has "\n", and the columns
// are lined up with spaces by hand. Board sizes, file names and exit statuses are typed out here
// and tied to no constant, so a change to one of them in the code has to be repeated in these
// texts.
constexpr const char* FiverowUsage =
    "usage: fiverow                  play one move in the working directory\n"
    "       fiverow --positions FILE decide every position of FILE\n"
    "       fiverow --explain [DIR] [--svg FILE] [--json]\n"
    "                                explain the move for the game in DIR\n"
    "       fiverow --bench [FILE]   decide every position of FILE (default: the\n"
    "                                built-in set) and print a signature and the time\n"
    "       fiverow --help | --version\n";

// The block form must agree with ParsePositions: a head such as "x" or "x 10,9", then 20 rows.
// Answers give the column before the row, both from 0, so "0,19" is the first column of the last
// row.
constexpr const char* FiverowHelp =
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
    "  --bench [FILE]    decide every position of FILE (default: about 200 built\n"
    "                    in) and print their number, a signature of the answers\n"
    "                    (equal wherever the engine decides alike) and the time\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "\n"
    "Exit status: 0 move written (or all positions passed), 1 the answer could not\n"
    "be written (or a position failed), 2 bad input or bad usage.\n";

// "BOARD" and "SWAP2BOARD" are shown with "DONE" because their data follows on lines of its own up
// to that word. The size limits are the ones Brain plays, and "n,n" in RECTSTART stands for equal
// sides, as its boards are square.
constexpr const char* BrainHelp =
    "usage: pbrain-fiverow\n"
    "Speaks the brain protocol of game managers on standard input and output:\n"
    "START n (n from 5 to 22), RECTSTART n,n, BEGIN, TURN x,y, BOARD ... DONE,\n"
    "SWAP2BOARD ... DONE, INFO key value (INFO message 0 turns the MESSAGE line\n"
    "before each move off), TAKEBACK x,y, PLAY x,y, RESTART, ABOUT, END.\n"
    "Only freestyle is played.\n"
    "Exit status: 0 after END or at the end of the input, 2 unknown arguments.\n";

} // namespace fiverow
