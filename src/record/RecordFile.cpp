/*
 * Picks the reader for a text of game records from its first significant character.
 */
#include "record/RecordFile.h"

#include "record/Sgf.h"

namespace fiverow {

RecordForm FormOf(std::string_view text) {
    // A text under three bytes cannot match, so the prefix removed is there in full.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a UTF-8 byte order mark
    const size_t first = text.find_first_not_of(" \t\r\n");
    // A blank text counts as move strings.
    return first != std::string_view::npos && text[first] == '(' ? RecordForm::Sgf
                                                                 : RecordForm::MoveStrings;
}

RecordsRead ReadRecords(std::string_view text, const MoveStringOptions& options) {
    return FormOf(text) == RecordForm::Sgf ? ReadSgf(text) : ReadMoveStrings(text, options);
}

} // namespace fiverow
