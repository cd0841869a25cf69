// The help text and the exit statuses of pbrain-fiverow.
#pragma once

namespace fiverow {

constexpr int ExitBrainEnded = 0; // after END or at the end of the input
constexpr int ExitBrainUsage = 2; // unknown arguments

constexpr const char* BrainUsage =
    "usage: pbrain-fiverow [--level classic|beginner|sharp | --help | --version]\n";

// --help: the usage line, then this.
constexpr const char* BrainHelp =
    "Speaks the brain protocol of game managers on standard input and output:\n"
    "START n (n from 5 to 22), RECTSTART n,n, BEGIN, TURN x,y, BOARD ... DONE,\n"
    "SWAP2BOARD ... DONE, INFO key value (INFO message 0 turns the MESSAGE line\n"
    "before each move off), TAKEBACK x,y, PLAY x,y, RESTART, ABOUT, END; and the\n"
    "analysis GUI's YXBOARD ... DONE, YXNBEST n, YXSHOWINFO, YXSHOWFORBID, STOP.\n"
    "Only freestyle is played. --level sharp plays a win by fours when it has one,\n"
    "and stops the opponent's when it can; --level beginner plays the greedy best\n"
    "point alone; classic, the default, is the engine as it is.\n"
    "Exit status: 0 after END or at the end of the input, 2 unknown arguments.\n"
    "The manual page pbrain-fiverow(6) tells more.\n";

} // namespace fiverow
