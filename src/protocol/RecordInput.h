// Record files as the commands read them (--convert, --review, --explain):
// the options of move strings, the file's games, and one line on the error
// stream for each warning and each refused game, naming the file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/Result.h"
#include "record/MoveString.h"
#include "record/RecordsRead.h"

namespace fiverow {

enum class OptionTaken { No, Yes, Bad };

// --rows bottom|top or --size N at args[i]; on Yes, i is at its value. A bad
// value is told on err.
OptionTaken TakeRecordOption(const std::vector<std::string>& args, size_t& i,
                             MoveStringOptions& options, std::ostream& err);

// --jobs N at args[i], as TakeRecordOption.
OptionTaken TakeJobsOption(const std::vector<std::string>& args, size_t& i, unsigned& jobs,
                           std::ostream& err);

// The games of the record file; a file that cannot be read or holds no game
// fails, naming the file.
Result<RecordsRead> ReadRecordFile(const std::string& fileName, const MoveStringOptions& options);

// Tells err of the reading's warnings, one line each naming the file.
void TellWarnings(const std::string& fileName, const RecordsRead& read, std::ostream& err);

// Tells err of the reading's warnings and of every refused game, one line
// each naming the file; returns whether a game was refused.
bool TellReading(const std::string& fileName, const RecordsRead& read, std::ostream& err);

} // namespace fiverow
