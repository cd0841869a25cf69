#include "explain/ExplainCommand.h"

#include <filesystem>
#include <optional>

#include "explain/ExplainJson.h"
#include "explain/ExplainReport.h"
#include "explain/ExplainSvg.h"
#include "explain/Explanation.h"
#include "platform/TextFile.h"
#include "protocol/ExitStatus.h"
#include "protocol/Run.h"

namespace fiverow {

int ExplainCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string dir; // the working directory
    std::string svg;
    bool json = false;
    bool haveDir = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--svg") {
            if (i + 1 >= args.size()) {
                err << "fiverow: --svg needs the name of the picture file\n";
                return ExitBadInput;
            }
            svg = args[++i];
        } else if (!haveDir && (args[i].empty() || args[i][0] != '-')) {
            dir = args[i];
            haveDir = true;
        } else {
            err << "fiverow: --explain: unknown or repeated argument " << args[i]
                << " (usage: fiverow --explain [DIR] [--svg FILE] [--json])\n";
            return ExitBadInput;
        }
    }
    std::error_code ec;
    if (haveDir && !std::filesystem::is_directory(dir, ec)) {
        err << "fiverow: " << dir << ": no such directory\n";
        return ExitBadInput;
    }
    const std::optional<Game> game = ReadGame(dir, err);
    if (!game) return ExitBadInput;
    const Explanation e = Explain(game->Cells, game->Own);
    out << (json ? ReportJson(e) : ReportText(e));
    if (!svg.empty()) {
        const std::string written = platform::ReplaceFileAtomically(svg, ReportSvg(e));
        if (!written.empty()) {
            err << "fiverow: " << svg << ": the picture cannot be written (" << written << ")\n";
            return ExitWriteFailed;
        }
    }
    return ExitPlayed;
}

} // namespace fiverow
