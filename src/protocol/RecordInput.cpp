#include "protocol/RecordInput.h"

#include "engine/UGameArray.h"
#include "platform/TextFile.h"
#include "protocol/ArgumentNumber.h"
#include "record/RecordFile.h"

namespace fiverow {

namespace {
// The value after an option, or nothing (told on err).
const std::string* ValueOf(const std::vector<std::string>& args, size_t& i, std::ostream& err) {
    if (i + 1 >= args.size()) {
        err << "fiverow: " << args[i] << " needs a value\n";
        return nullptr;
    }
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
    jobs = static_cast<unsigned>(*n);
    return OptionTaken::Yes;
}

std::optional<RecordsRead> ReadRecordFile(const std::string& fileName,
                                          const MoveStringOptions& options, std::ostream& err) {
    const platform::FileRead file = platform::ReadWholeFile(fileName);
    if (!file.Ok) {
        err << "fiverow: " << fileName << ": " << file.Error << "\n";
        return std::nullopt;
    }
    RecordsRead read = ReadRecords(file.Text, options);
    if (read.Games.empty()) {
        err << "fiverow: " << fileName << ": the file holds no game\n";
        return std::nullopt;
    }
    for (const std::string& warning : read.Warnings)
        err << "fiverow: " << fileName << ": warning: " << warning << "\n";
    return read;
}

bool TellRefused(const std::string& fileName, const RecordsRead& read, std::ostream& err) {
    bool any = false;
    for (const GameRead& game : read.Games)
        if (!game.Game) {
            err << "fiverow: " << fileName << ": game " << game.Index << ": " << game.Error << "\n";
            any = true;
        }
    return any;
}

} // namespace fiverow
