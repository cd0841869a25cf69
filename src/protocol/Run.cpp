/*
 * Plays one move from the files of a directory. The exchange file is both input and output, so it
 * is replaced only as the last step, after the symbol and the board have been read and the move
 * decided. A failure before that puts a line on err and leaves the file as it was.
 */
#include "protocol/Run.h"

#include "engine/Decision.h"
#include "platform/TextFile.h"

namespace fiverow {

namespace {
// Visible ASCII is quoted; a space, control character or byte from 127 up is given by number, so a
// tab reads "the character with code 9".
std::string Describe(char c) {
    // Without the cast, bytes above 127 would be negative where char is signed.
    const auto code = static_cast<unsigned char>(c);
    if (code >= 33 && code < 127) return std::string("'") + c + "'";
    return "the character with code " + std::to_string(code);
}
} // namespace

SymbolRead ReadOwnSymbol(std::string_view text, const std::string& fileName) {
    SymbolRead read;
    const std::vector<std::string> lines = platform::SplitLines(text);
    if (lines.empty()) {
        read.Error = fileName + ": is empty; its first character must be 'x' or 'o'";
        return read;
    }
    // Checked before FirstChar is called, so that it is given a line with at least one character.
    if (lines.front().empty()) {
        read.Error = fileName + ": the first line is empty; its first character must be 'x' or 'o'";
        return read;
    }
    const char c = FirstChar(lines.front());
    if (c != 'x' && c != 'o') {
        read.Error = fileName + ": begins with " + Describe(c) + "; it must begin with 'x' or 'o'";
        return read;
    }
    read.Ok = true;
    read.Own = c;
    return read;
}

std::optional<Game> ReadGame(const std::filesystem::path& dir, std::ostream& err) {
    Game game;
    // The resolved path is kept in the game so that the answer replaces the very file that was
    // read.
    game.Exchange = platform::ResolveName(dir, "Tah.dat");
    const std::string exchangeName = game.Exchange.filename().string();
    const platform::FileRead file = platform::ReadWholeFile(game.Exchange);
    if (!file.Ok) {
        err << "fiverow: " << exchangeName << ": " << file.Error << "\n";
        return std::nullopt;
    }
    const SymbolRead symbol = ReadOwnSymbol(file.Text, exchangeName);
    if (!symbol.Ok) {
        err << "fiverow: " << symbol.Error << "\n";
        return std::nullopt;
    }
    game.Own = symbol.Own;
    const std::filesystem::path boardFile = platform::ResolveName(dir, "plocha.dat");
    // The board is built for the own symbol, which is why the exchange file is read first.
    cGameArray board(symbol.Own);
    const LoadReport report = board.LoadFromFile(boardFile.string(), game.Cells);
    if (!report.Complete) {
        err << "fiverow: " << report.Message << "\n";
        return std::nullopt;
    }
    // A warning is told but does not stop the run.
    if (!report.Warning.empty()) err << "fiverow: warning: " << report.Warning << "\n";
    return game;
}

int RunInDirectory(const std::filesystem::path& dir, std::ostream& err) {
    const std::optional<Game> game = ReadGame(dir, err);
    if (!game) return ExitBadInput;
    const MoveRecord answer = Decide(game->Cells, game->Own).Answer;
    const std::string written =
        platform::ReplaceFileAtomically(game->Exchange, FormatAnswer(answer));
    // An empty string means the file was replaced; otherwise it holds the reason for the failure.
    if (!written.empty()) {
        err << "fiverow: " << game->Exchange.filename().string() << ": " << written << "\n";
        return ExitWriteFailed;
    }
    return ExitPlayed;
}

} // namespace fiverow
