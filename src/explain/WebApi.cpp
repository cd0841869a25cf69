#include "explain/WebApi.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "explain/ExplainJson.h"
#include "explain/Explanation.h"
#include "protocol/BoardText.h"
#include "protocol/Bench.h"

namespace fiverow {

namespace {
std::string Error(const std::string& why) {
    return nlohmann::json{{"error", why}}.dump(-1, ' ', false,
                                               nlohmann::json::error_handler_t::replace);
}
} // namespace

std::string DecideJson(std::string_view board, std::string_view symbol) {
    try {
        if (symbol != "x" && symbol != "o") return Error("the symbol must be \"x\" or \"o\"");
        const BoardTextRead read = ParseBoardText(board);
        if (!read.Ok) return Error(read.Error);
        const Explanation e = Explain(read.Cells, symbol[0]);
        return "{\"answer\": \"" + FormatAnswer(e.Answer) + "\", \"explanation\": " +
               ReportJson(e) + "}";
    } catch (const std::exception& failure) {
        return Error(std::string("the decision failed: ") + failure.what());
    } catch (...) {
        return Error("the decision failed");
    }
}

std::string BenchJson() {
    try {
        const PositionsRead read = ParsePositions(BuiltInBenchText(), "built-in");
        if (!read.Ok) return Error(read.Error);
        const BenchResult r = Bench(read.Positions);
        return nlohmann::json{{"positions", r.Positions},
                              {"signature", SignatureText(r.Signature)},
                              {"milliseconds", r.Milliseconds}}
            .dump();
    } catch (...) {
        return Error("the bench failed");
    }
}

} // namespace fiverow
