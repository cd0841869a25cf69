/*
 * Begins an error line and hands the stream back for chaining.
 */
#include "cli/ErrorLine.h"

namespace fiverow {

std::ostream& ErrorLine(std::ostream& err) {
    return err << "fiverow: ";
}

} // namespace fiverow
