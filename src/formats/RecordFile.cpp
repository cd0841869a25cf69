#include "formats/RecordFile.h"

#include "formats/Psq.h"
#include "formats/Sgf.h"
#include "platform/TextFile.h"
#include "platform/ZipFile.h"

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
// One game a .psq record, each named by its file.
void ReadPsqFile(const std::string& name, const Result<std::string>& text, RecordsRead& read) {
    const size_t index = read.Games.size() + 1;
    if (!text) {
        read.Games.push_back({index, Result<GameRecord>::Failure(text.Error()), name});
        return;
    }
    RecordsRead one = ReadPsq(*text);
    for (const std::string& warning : one.Warnings) read.Warnings.push_back(name + ": " + warning);
    read.Games.push_back({index, std::move(one.Games.front().Game), name});
}

Result<RecordsRead> ReadFolder(const std::string& dirName) {
    const auto files = platform::FilesIn(dirName, ".psq");
    if (!files) return Result<RecordsRead>::Failure(dirName + ": " + files.Error());
    if (files->empty())
        return Result<RecordsRead>::Failure(dirName + ": the folder holds no .psq file");
    RecordsRead read;
    for (const std::filesystem::path& path : *files)
        ReadPsqFile(path.filename().string(), platform::ReadWholeFile(path), read);
    return Result<RecordsRead>::Success(std::move(read));
}

Result<RecordsRead> ReadZip(const std::string& fileName) {
    const auto members = platform::ReadZipMembers(fileName, ".psq");
    if (!members) return Result<RecordsRead>::Failure(fileName + ": " + members.Error());
    if (members->empty())
        return Result<RecordsRead>::Failure(fileName + ": the archive holds no .psq file");
    RecordsRead read;
    for (const platform::ZipMember& m : *members)
        ReadPsqFile(m.Name, Result<std::string>::Success(m.Bytes), read);
    return Result<RecordsRead>::Success(std::move(read));
}
} // namespace

Result<RecordsRead> ReadRecordFile(const std::string& fileName, const MoveStringOptions& options) {
    if (platform::IsDirectory(fileName)) return ReadFolder(fileName);
    const Result<std::string> file = platform::ReadWholeFile(fileName);
    if (!file) return Result<RecordsRead>::Failure(fileName + ": " + file.Error());
    if (platform::LooksLikeZip(*file)) return ReadZip(fileName);
    RecordsRead read = ReadRecords(*file, options);
    if (read.Games.empty())
        return Result<RecordsRead>::Failure(fileName + ": the file holds no game");
    return Result<RecordsRead>::Success(std::move(read));
}

} // namespace fiverow
