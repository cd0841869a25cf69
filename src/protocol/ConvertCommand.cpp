/*
 * Converts the games of a record file to SGF or to move strings. The arguments are gathered and
 * checked first, then the whole file is read, and the games that could be read go to out in file
 * order while complaints go to err. A refused game does not stop the others; it only changes the
 * exit status.
 */
#include "protocol/ConvertCommand.h"

#include "protocol/ExitStatus.h"
#include "protocol/RecordInput.h"
#include "record/Sgf.h"

namespace fiverow {

int ConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const char* usage =
        "usage: fiverow --convert FILE --to sgf|moves [--rows bottom|top] [--size N]\n";
    std::string file, to;
    MoveStringOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const OptionTaken taken = TakeRecordOption(args, i, options, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
        // A repeated or valueless "--to" fails this test and, beginning with '-', is no file name
        // either, so it ends at the error below.
        if (args[i] == "--to" && i + 1 < args.size() && to.empty()) {
            to = args[++i];
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = args[i];
        } else {
            err << "fiverow: --convert: unknown or repeated argument " << args[i] << "\n" << usage;
            return ExitBadInput;
        }
    }
    if (file.empty() || (to != "sgf" && to != "moves")) {
        err << "fiverow: --convert needs a record file and --to sgf or --to moves\n" << usage;
        return ExitBadInput;
    }
    const Result<RecordsRead> read = ReadRecordFile(file, options);
    if (!read) {
        err << "fiverow: " << read.Error() << "\n";
        return ExitBadInput;
    }
    bool refused = TellReading(file, *read, err);
    bool first = true;
    for (const GameRead& game : read->Games) {
        if (!game.Game) continue;
        if (to == "sgf") {
            // The flag clears only once a game is written, so refused games at the front cause no
            // leading newline.
            out << (first ? "" : "\n") << WriteSgf(*game.Game, game.Index);
            first = false;
            continue;
        }
        // A game that was read can still fail here; the rest are written all the same.
        const Result<std::string> written = WriteMoveString(*game.Game, options.Rows);
        if (written) {
            out << *written << "\n";
        } else {
            err << "fiverow: " << file << ": game " << game.Index << ": " << written.Error()
                << "\n";
            refused = true;
        }
    }
    return refused ? ExitGameRefused : ExitPlayed;
}

} // namespace fiverow
