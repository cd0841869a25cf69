// The brain programs' main: the arguments read, then the brain run on
// standard input and output. pbrain-fiverow plays classic unless told
// otherwise; pbrain-fiverow-strong is the same brain with strong as its
// level, for tournament managers, which start a brain by its file name and
// pass it no arguments.
#pragma once

#include "play/Level.h"

namespace fiverow {

int BrainProgram(int argc, char** argv, Level level, const char* name);

} // namespace fiverow
