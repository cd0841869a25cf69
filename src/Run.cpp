/*
 * Plays one move through files: reads the own symbol from Tah.dat and the board from plocha.dat,
 * decides, and replaces Tah.dat with the answer. The same file is input and output, so the symbol
 * must be read before the write, after which the file holds a move instead. Each check that fails
 * before the write returns ExitBadInput without writing; a failed write has its own code.
 */
#include "Run.h"

#include "Decision.h"
#include "platform/TextFile.h"

namespace {
// The cast keeps bytes from 128 up from turning negative where char is signed. A space falls
// outside the quoted range and is reported as code 32.
std::string Describe(char c) {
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

int RunInDirectory(const std::filesystem::path& dir, std::ostream& err) {
    const std::filesystem::path exchange = platform::ResolveName(dir, "Tah.dat");
    const std::string exchangeName = exchange.filename().string();
    const platform::FileRead file = platform::ReadWholeFile(exchange);
    if (!file.Ok) {
        err << "fiverow: " << exchangeName << ": " << file.Error << "\n";
        return ExitBadInput;
    }
    const SymbolRead symbol = ReadOwnSymbol(file.Text, exchangeName);
    if (!symbol.Ok) {
        err << "fiverow: " << symbol.Error << "\n";
        return ExitBadInput;
    }

    const std::filesystem::path boardFile = platform::ResolveName(dir, "plocha.dat");
    cGameArray board(symbol.Own);
    TBoardCells cells;
    const LoadReport report = board.LoadFromFile(boardFile.string(), cells);
    // A board that loaded only in part is refused here, before a move is decided on it.
    if (!report.Complete) {
        err << "fiverow: " << report.Message << "\n";
        return ExitBadInput;
    }

    const MoveRecord answer = Decide(cells, symbol.Own);
    const std::string written = platform::ReplaceFileAtomically(exchange, FormatAnswer(answer));
    // An empty string means the write succeeded; otherwise it is the error text.
    if (!written.empty()) {
        err << "fiverow: " << exchangeName << ": " << written << "\n";
        return ExitWriteFailed;
    }
    return ExitPlayed;
}
