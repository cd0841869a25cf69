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

Result<RecordsRead> ReadRecordFile(const std::string& fileName, const MoveStringOptions& options) {
    const Result<std::string> file = platform::ReadWholeFile(fileName);
    if (!file) return Result<RecordsRead>::Failure(fileName + ": " + file.Error());
    RecordsRead read = ReadRecords(*file, options);
    if (read.Games.empty())
        return Result<RecordsRead>::Failure(fileName + ": the file holds no game");
    return Result<RecordsRead>::Success(std::move(read));
}

} // namespace fiverow
