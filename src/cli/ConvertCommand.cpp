#include "cli/ConvertCommand.h"

#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/RecordInput.h"
#include "cli/Usage.h"
#include "formats/RecordFile.h"
#include "formats/Sgf.h"

namespace fiverow {

int ConvertCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string file, to;
    MoveStringOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const OptionTaken taken = TakeRecordOption(args, i, options, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
        if (args[i] == "--to" && to.empty()) {
            if (TakeValue(args, i, "--to", to, err) == OptionTaken::Bad) return ExitBadInput;
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = args[i];
        } else {
            ErrorLine(err) << "--convert: unknown or repeated argument " << args[i] << "\n"
                           << UsageOf("--convert");
            return ExitBadInput;
        }
    }
    if (file.empty() || (to != "sgf" && to != "moves")) {
        ErrorLine(err) << "--convert needs a record file and --to sgf or --to moves\n"
                       << UsageOf("--convert");
        return ExitBadInput;
    }
    const Result<RecordsRead> read = ReadRecordFile(file, options);
    if (!read) {
        ErrorLine(err) << read.Error() << "\n";
        return ExitBadInput;
    }
    bool refused = TellReading(file, *read, err);
    bool first = true;
    for (const GameRead& game : read->Games) {
        if (!game.Game) continue;
        if (to == "sgf") {
            out << (first ? "" : "\n") << WriteSgf(*game.Game, game.Index);
            first = false;
            continue;
        }
        const Result<std::string> written = WriteMoveString(*game.Game, options.Rows);
        if (written) {
            out << *written << "\n";
            if (game.Game->Size != DefaultRecordSize)
                ErrorLine(err) << file << ": game " << game.Index << ": warning: a move string "
                               << "carries no size; read it back with --size " << game.Game->Size
                               << "\n";
        } else {
            ErrorLine(err) << file << ": game " << game.Index << ": " << written.Error() << "\n";
            refused = true;
        }
    }
    return refused ? ExitGameRefused : ExitPlayed;
}

} // namespace fiverow
