#include "explain/WebApi.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "explain/ExplainJson.h"
#include "explain/Explanation.h"
#include "protocol/Bench.h"
#include "protocol/BoardText.h"

namespace fiverow {

namespace {
std::string Error(const std::string& why) {
    return nlohmann::json{{"error", why}}.dump(-1, ' ', false,
                                               nlohmann::json::error_handler_t::replace);
}
} // namespace

std::string DecideJson(std::string_view board, std::string_view symbol) {
    try {
        const std::optional<Side> own = symbol.size() == 1 ? SideOfSymbol(symbol[0]) : std::nullopt;
        if (!own) return Error("the symbol must be \"x\" or \"o\"");
        const Result<TBoardCells> cells = ParseBoardText(board);
        if (!cells) return Error(cells.Error());
        const Explanation e = Explain(*cells, *own);
        return "{\"answer\": \"" + FormatAnswer(e.Answer) +
               "\", \"explanation\": " + ReportJson(e) + "}";
    } catch (const std::exception& failure) {
        return Error(std::string("the decision failed: ") + failure.what());
    } catch (...) {
        return Error("the decision failed");
    }
}

std::string BenchJson() {
    try {
        const Result<std::vector<Position>> read = ParsePositions(BuiltInBenchText(), "built-in");
        if (!read) return Error(read.Error());
        const BenchResult r = Bench(*read);
        return nlohmann::json{{"positions", r.Positions},
                              {"signature", SignatureText(r.Signature)},
                              {"nodes", r.Counts.Nodes()},
                              {"milliseconds", r.Milliseconds}}
            .dump();
    } catch (...) {
        return Error("the bench failed");
    }
}

} // namespace fiverow
