#include "formats/ExchangeFiles.h"

#include "platform/TextFile.h"

namespace fiverow {

namespace {
std::string Describe(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 33 && code < 127) return std::string("'") + c + "'";
    return "the character with code " + std::to_string(code);
}
} // namespace

Result<Side> ReadOwnSymbol(std::string_view text, const std::string& fileName) {
    using Read = Result<Side>;
    const std::vector<std::string> lines = platform::SplitLines(text);
    if (lines.empty())
        return Read::Failure(fileName + ": is empty; its first character must be 'x' or 'o'");
    if (lines.front().empty())
        return Read::Failure(fileName +
                             ": the first line is empty; its first character must be 'x' or 'o'");
    const char c = FirstChar(lines.front());
    const std::optional<Side> side = SideOfSymbol(c);
    if (!side)
        return Read::Failure(fileName + ": begins with " + Describe(c) +
                             "; it must begin with 'x' or 'o'");
    return Read::Success(*side);
}

Result<ExchangeGame> ReadExchangeFiles(const std::filesystem::path& dir) {
    using Read = Result<ExchangeGame>;
    ExchangeGame game;
    game.Exchange = platform::ResolveName(dir, "Tah.dat");
    const std::string exchangeName = game.Exchange.filename().string();
    const Result<std::string> file = platform::ReadWholeFile(game.Exchange);
    if (!file) return Read::Failure(exchangeName + ": " + file.Error());
    const Result<Side> own = ReadOwnSymbol(*file, exchangeName);
    if (!own) return Read::Failure(own.Error());
    game.Own = *own;
    const std::filesystem::path boardFile = platform::ResolveName(dir, "plocha.dat");
    cGameArray board(game.Own);
    const Result<BoardLoaded> loaded = board.LoadFromFile(boardFile.string(), game.Cells);
    if (!loaded) return Read::Failure(loaded.Error());
    game.Warnings = loaded->Warnings;
    return Read::Success(std::move(game));
}

} // namespace fiverow
