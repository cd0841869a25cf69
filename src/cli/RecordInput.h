// What the commands that read record files (--convert, --review, --explain)
// tell of the reading: one line on the error stream for each warning and each
// refused game, naming the file.
#pragma once

#include <ostream>
#include <string>

#include "formats/RecordsRead.h"

namespace fiverow {

// Tells err of the reading's warnings.
void TellWarnings(const std::string& fileName, const RecordsRead& read, std::ostream& err);

// Tells err of the reading's warnings and of every refused game; returns
// whether a game was refused.
bool TellReading(const std::string& fileName, const RecordsRead& read, std::ostream& err);

} // namespace fiverow
