// Record files as the commands read them (--convert, --review, --explain):
// the options of move strings, the file's games, and one line on the error
// stream for each warning and each refused game, naming the file.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

// The games of the record file. A file that cannot be read or holds no game
// is told on err and gives nothing; warnings are told on err.
std::optional<RecordsRead> ReadRecordFile(const std::string& fileName,
                                          const MoveStringOptions& options, std::ostream& err);

// Tells err of every refused game; returns whether there was one.
bool TellRefused(const std::string& fileName, const RecordsRead& read, std::ostream& err);

} // namespace fiverow
