#include "formats/RecordFile.h"

#include "formats/Psq.h"
#include "formats/Sgf.h"
#include "platform/TextFile.h"

namespace fiverow {

RecordForm FormOf(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a UTF-8 byte order mark
    if (LooksLikePsq(text)) return RecordForm::Psq;
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '(' ? RecordForm::Sgf
                                                                 : RecordForm::MoveStrings;
}

RecordsRead ReadRecords(std::string_view text, const MoveStringOptions& options) {
    switch (FormOf(text)) {
    case RecordForm::Sgf:
        return ReadSgf(text);
    case RecordForm::Psq:
        return ReadPsq(text);
    case RecordForm::MoveStrings:
        break;
    }
    return ReadMoveStrings(text, options);
}

namespace {
Result<RecordsRead> ReadFolder(const std::string& dirName) {
    const auto files = platform::FilesIn(dirName, ".psq");
    if (!files) return Result<RecordsRead>::Failure(dirName + ": " + files.Error());
    if (files->empty())
        return Result<RecordsRead>::Failure(dirName + ": the folder holds no .psq file");
    RecordsRead read;
    for (const std::filesystem::path& path : *files) {
        const std::string name = path.filename().string();
        const size_t index = read.Games.size() + 1;
        const Result<std::string> text = platform::ReadWholeFile(path);
        if (!text) {
            read.Games.push_back({index, Result<GameRecord>::Failure(text.Error()), name});
            continue;
        }
        RecordsRead one = ReadPsq(*text);
        for (const std::string& warning : one.Warnings)
            read.Warnings.push_back(name + ": " + warning);
        read.Games.push_back({index, std::move(one.Games.front().Game), name});
    }
    return Result<RecordsRead>::Success(std::move(read));
}
} // namespace

Result<RecordsRead> ReadRecordFile(const std::string& fileName, const MoveStringOptions& options) {
    if (platform::IsDirectory(fileName)) return ReadFolder(fileName);
    const Result<std::string> file = platform::ReadWholeFile(fileName);
    if (!file) return Result<RecordsRead>::Failure(fileName + ": " + file.Error());
    RecordsRead read = ReadRecords(*file, options);
    if (read.Games.empty())
        return Result<RecordsRead>::Failure(fileName + ": the file holds no game");
    return Result<RecordsRead>::Success(std::move(read));
}

} // namespace fiverow
