// pbrain-fiverow-strong: the same brain with the strong level as its own,
// for managers that start a brain by its file name alone.
#include "brain/BrainProgram.h"

int main(int argc, char** argv) {
    return fiverow::BrainProgram(argc, argv, fiverow::Level::Strong, "pbrain-fiverow-strong");
}
