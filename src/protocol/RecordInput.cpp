/*
 * Handles the options and the reading that commands on records share. An option function answers
 * No without touching anything, so a caller can offer it each argument in turn and then try its
 * own. ReadRecordFile fails only for the file as a whole; warnings and refused games travel inside
 * RecordsRead until TellReading reports them.
 */
#include "protocol/RecordInput.h"

#include "engine/UGameArray.h"
#include "platform/TextFile.h"
#include "protocol/ArgumentNumber.h"
#include "record/RecordFile.h"

namespace fiverow {

namespace {
// The value after an option, or nothing (told on err).
const std::string* ValueOf(const std::vector<std::string>& args, size_t& i, std::ostream& err) {
    // Only a missing argument is caught here. In "--rows --size" the value is "--size", which the
    // caller's own check then refuses.
    if (i + 1 >= args.size()) {
        err << "fiverow: " << args[i] << " needs a value\n";
        return nullptr;
    }
    // Moves i onto the value, so the caller's loop increment steps past it. The pointer refers
    // into args and is good only as long as args is unchanged.
    return &args[++i];
}
} // namespace

OptionTaken TakeRecordOption(const std::vector<std::string>& args, size_t& i,
                             MoveStringOptions& options, std::ostream& err) {
    if (args[i] == "--rows") {
        const std::string* value = ValueOf(args, i, err);
        if (!value) return OptionTaken::Bad;
        if (*value != "bottom" && *value != "top") {
            err << "fiverow: --rows is bottom or top, not " << *value << "\n";
            return OptionTaken::Bad;
        }
        // Set only after the value has been checked, so a bad value leaves options as they were; a
        // repeated option replaces the earlier one.
        options.Rows = *value == "top" ? RowOrder::Top : RowOrder::Bottom;
        return OptionTaken::Yes;
    }
    if (args[i] == "--size") {
        const std::string* value = ValueOf(args, i, err);
        if (!value) return OptionTaken::Bad;
        const std::optional<int> size = ArgumentNumber(*value, MinBoardSize, MaxBoardSize);
        if (!size) {
            err << "fiverow: --size is a board size from " << MinBoardSize << " to " << MaxBoardSize
                << ", not " << *value << "\n";
            return OptionTaken::Bad;
        }
        options.Size = *size;
        return OptionTaken::Yes;
    }
    return OptionTaken::No;
}

OptionTaken TakeJobsOption(const std::vector<std::string>& args, size_t& i, unsigned& jobs,
                           std::ostream& err) {
    if (args[i] != "--jobs") return OptionTaken::No;
    const std::string* value = ValueOf(args, i, err);
    if (!value) return OptionTaken::Bad;
    const std::optional<int> n = ArgumentNumber(*value, 1, 1024);
    if (!n) {
        err << "fiverow: --jobs is a number of threads from 1 to 1024, not " << *value << "\n";
        return OptionTaken::Bad;
    }
    // The lower bound of 1 passed above means no negative number reaches this conversion.
    jobs = static_cast<unsigned>(*n);
    return OptionTaken::Yes;
}

Result<RecordsRead> ReadRecordFile(const std::string& fileName, const MoveStringOptions& options) {
    const Result<std::string> file = platform::ReadWholeFile(fileName);
    if (!file) return Result<RecordsRead>::Failure(fileName + ": " + file.Error());
    RecordsRead read = ReadRecords(*file, options);
    // Refused games are entries too, so a file whose games were all refused still succeeds here
    // and is left to TellReading.
    if (read.Games.empty())
        return Result<RecordsRead>::Failure(fileName + ": the file holds no game");
    return Result<RecordsRead>::Success(std::move(read));
}

void TellWarnings(const std::string& fileName, const RecordsRead& read, std::ostream& err) {
    for (const std::string& warning : read.Warnings)
        err << "fiverow: " << fileName << ": warning: " << warning << "\n";
}

bool TellReading(const std::string& fileName, const RecordsRead& read, std::ostream& err) {
    TellWarnings(fileName, read, err);
    // Warnings alone do not set this: the result is true only when some game holds an error.
    bool any = false;
    for (const GameRead& game : read.Games)
        if (!game.Game) {
            err << "fiverow: " << fileName << ": game " << game.Index << ": " << game.Game.Error()
                << "\n";
            any = true;
        }
    return any;
}

} // namespace fiverow
