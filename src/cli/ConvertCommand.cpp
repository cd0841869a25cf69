#include "cli/ConvertCommand.h"

#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/RecordInput.h"
#include "cli/Usage.h"
#include "formats/Psq.h"
#include "formats/RecordFile.h"
#include "formats/Sgf.h"
#include "platform/TextFile.h"

namespace fiverow {

namespace {
// The games as .psq records: the one game on out, or with dir each game
// into dir/game-N.psq. The exit status: a game that cannot be written in
// the form is refused, a file that cannot be written fails.
int WritePsqFiles(const std::string& file, const RecordsRead& read, const std::string& dir,
                  bool refused, std::ostream& out, std::ostream& err) {
    size_t games = 0;
    for (const GameRead& game : read.Games) games += game.Game.Ok();
    if (dir.empty() && games > 1) {
        ErrorLine(err) << file << ": a .psq record holds one game and the file holds " << games
                       << ": give --out DIR to write game-N.psq files\n";
        return ExitBadInput;
    }
    if (!dir.empty())
        if (const Result<void> made = platform::MakeDirectories(dir); !made) {
            ErrorLine(err) << dir << ": " << made.Error() << "\n";
            return ExitWriteFailed;
        }
    bool failed = false;
    for (const GameRead& game : read.Games) {
        if (!game.Game) continue;
        const Result<std::string> written = WritePsq(*game.Game);
        if (!written) {
            ErrorLine(err) << file << ": game " << game.Index << ": " << written.Error() << "\n";
            refused = true;
            continue;
        }
        if (dir.empty()) {
            out << *written;
            continue;
        }
        const std::filesystem::path path =
            std::filesystem::path(dir) / ("game-" + std::to_string(game.Index) + ".psq");
        if (const Result<void> saved = platform::ReplaceFileAtomically(path, *written); !saved) {
            ErrorLine(err) << path.string() << ": " << saved.Error() << "\n";
            failed = true;
        }
    }
    return failed ? ExitWriteFailed : refused ? ExitGameRefused : ExitPlayed;
}
} // namespace

int ConvertCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string file, to, outDir;
    MoveStringOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const OptionTaken taken = TakeRecordOption(args, i, options, err);
        if (taken == OptionTaken::Bad) return ExitBadInput;
        if (taken == OptionTaken::Yes) continue;
        if (args[i] == "--to" && to.empty()) {
            if (TakeValue(args, i, "--to", to, err) == OptionTaken::Bad) return ExitBadInput;
        } else if (args[i] == "--out" && outDir.empty()) {
            if (TakeValue(args, i, "--out", outDir, err) == OptionTaken::Bad) return ExitBadInput;
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = args[i];
        } else {
            ErrorLine(err) << "--convert: unknown or repeated argument " << args[i] << "\n"
                           << UsageOf("--convert");
            return ExitBadInput;
        }
    }
    if (file.empty() || (to != "sgf" && to != "moves" && to != "psq")) {
        ErrorLine(err) << "--convert needs a record file and --to sgf, --to moves or --to psq\n"
                       << UsageOf("--convert");
        return ExitBadInput;
    }
    if (!outDir.empty() && to != "psq") {
        ErrorLine(err) << "--convert: --out DIR is for --to psq, one file a game\n"
                       << UsageOf("--convert");
        return ExitBadInput;
    }
    const Result<RecordsRead> read = ReadRecordFile(file, options);
    if (!read) {
        ErrorLine(err) << read.Error() << "\n";
        return ExitBadInput;
    }
    bool refused = TellReading(file, *read, err);
    if (to == "psq") return WritePsqFiles(file, *read, outDir, refused, out, err);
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
