// pbrain-fiverow: the engine as a brain of the line protocol over standard
// input and output, for game managers and tournament tools; classic unless
// --level says otherwise.
#include "brain/BrainProgram.h"

int main(int argc, char** argv) {
    return fiverow::BrainProgram(argc, argv, fiverow::Level::Classic, "pbrain-fiverow");
}
