// The help text and the exit statuses of pbrain-fiverow.
#pragma once

#include <string>

namespace fiverow {

constexpr int ExitBrainEnded = 0; // after END or at the end of the input
constexpr int ExitBrainUsage = 2; // unknown arguments, or a values file refused

// The usage line of the program called name.
inline std::string BrainUsageOf(const char* name) {
    return std::string("usage: ") + name +
           " [--level classic|beginner|sharp|strong] [--threads N] [--values FILE]\n       " +
           name + " --help | --version\n";
}

// --help: the usage line, then this.
constexpr const char* BrainHelp =
    "Speaks the brain protocol of game managers on standard input and output:\n"
    "START n (n from 5 to 22), RECTSTART n,n, BEGIN, TURN x,y, BOARD ... DONE,\n"
    "SWAP2BOARD ... DONE, INFO key value (INFO message 0 turns the MESSAGE line\n"
    "before each move off), TAKEBACK x,y, PLAY x,y, RESTART, ABOUT, END; and the\n"
    "analysis GUI's YXBOARD ... DONE, YXNBEST n, YXSHOWINFO, YXSHOWFORBID, STOP.\n"
    "INFO rule: 0 freestyle, 1 standard (exactly five), 4 or 2 renju; the strong\n"
    "level plays standard and renju (a freestyle level asked for by name answers\n"
    "ERROR). --level sharp plays a win by fours when it has one,\n"
    "and stops the opponent's when it can; --level beginner plays the greedy best\n"
    "point alone; --level strong searches deeper on its own, within INFO\n"
    "timeout_turn, timeout_match, time_left and max_memory, on --threads N threads\n"
    "(1 to 64; INFO thread_num sets it too; 1 unless asked), and answers at once on\n"
    "STOP or YXSTOP; classic is the engine as it is, the default of\n"
    "pbrain-fiverow. pbrain-fiverow-strong is the same brain with strong as its\n"
    "default, for managers that pass no arguments. --values FILE: the strong\n"
    "level values its positions under FILE's rule by the learned values of FILE\n"
    "(a values file, as the training writes it) instead of those built in.\n"
    "Exit status: 0 after END or at the end of the input, 2 unknown arguments or\n"
    "a values file that cannot be read whole (the reason on standard error).\n"
    "The manual page pbrain-fiverow(6) tells more.\n";

} // namespace fiverow
