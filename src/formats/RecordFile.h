// A file of game records in any of its forms, told apart by its content: a
// text that begins "Piskvorky NxN" is a .psq record (one game); one whose
// first character other than white space is '(' is SGF; any other text is
// one move string a line.
#pragma once

#include <string>
#include <string_view>

#include "formats/MoveString.h"
#include "formats/RecordsRead.h"

namespace fiverow {

enum class RecordForm { Sgf, Psq, MoveStrings };

RecordForm FormOf(std::string_view text);

// Every game of the text in its form; options apply to move strings only.
RecordsRead ReadRecords(std::string_view text, const MoveStringOptions& options = {});

// The games of the record file; a file that cannot be read or holds no game
// fails, naming the file. A folder gives the games of its .psq files, one a
// file, in the byte order of their names, each game named by its file
// (GameRead::Source); a folder without one fails. A zip archive gives its
// .psq files alike, by their paths inside it.
Result<RecordsRead> ReadRecordFile(const std::string& fileName, const MoveStringOptions& options);

} // namespace fiverow
