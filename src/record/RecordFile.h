// A file of game records in either form, told apart by its content: a text
// whose first character other than white space is '(' is SGF; any other text
// is one move string a line.
#pragma once

#include <string_view>

#include "record/MoveString.h"
#include "record/RecordsRead.h"

namespace fiverow {

enum class RecordForm { Sgf, MoveStrings };

RecordForm FormOf(std::string_view text);

// Every game of the text in its form; options apply to move strings only.
RecordsRead ReadRecords(std::string_view text, const MoveStringOptions& options = {});

} // namespace fiverow
