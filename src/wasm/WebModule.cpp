// fiverow.js: the engine as a WebAssembly module for browser pages, Web
// Workers and node. The factory createFiverow() resolves to a module whose
// functions web/module-post.js lists and checks; each calls the one here
// named after it with "Text" (decide: decideText), all returning JSON text
// (WebApi.h) but the version. While move thinks at the strong level, it
// calls the module's onProgress (when one is set) with the JSON text of each
// depth finished, and while review works, with the share of it done.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "wasm/WebApi.h"

namespace {
std::string DecideText(const std::string& board, const std::string& symbol,
                       const std::string& level, int thinkMs, const std::string& rule) {
    return fiverow::DecideJson(board, symbol, level, thinkMs, rule);
}
// The strong level's progress goes to the module's onProgress, where the
// caller set a function there (a worker posts it to the page).
std::string MoveText(const std::string& board, const std::string& symbol, const std::string& level,
                     int thinkMs, const std::string& rule) {
    const emscripten::val listener = emscripten::val::module_property("onProgress");
    fiverow::ProgressSink sink;
    if (listener.typeOf().as<std::string>() == "function")
        sink = [&listener](const std::string& text) { listener(text); };
    return fiverow::MoveJson(board, symbol, level, thinkMs, sink, rule);
}
std::string ForbiddenText(const std::string& board) {
    return fiverow::ForbiddenJson(board);
}
std::string ThreatsText(const std::string& board, const std::string& symbol,
                        const std::string& rule) {
    return fiverow::ThreatsJson(board, symbol, rule);
}
// The review tells its progress to the module's onProgress as well.
std::string ReviewText(const std::string& record, const std::string& options) {
    const emscripten::val listener = emscripten::val::module_property("onProgress");
    fiverow::ProgressSink sink;
    if (listener.typeOf().as<std::string>() == "function")
        sink = [&listener](const std::string& text) { listener(text); };
    return fiverow::ReviewJsonText(record, options, sink);
}
std::string ChanceText(const std::string& board, const std::string& symbol,
                       const std::string& rule) {
    return fiverow::ChanceJson(board, symbol, rule);
}
std::string ReadRecordText(const std::string& record, const std::string& options) {
    return fiverow::ReadRecordJson(record, options);
}
std::string WriteRecordText(const std::string& game, const std::string& form,
                            const std::string& options) {
    return fiverow::WriteRecordJson(game, form, options);
}
std::string Version() {
    return FIVEROW_VERSION;
}
} // namespace

EMSCRIPTEN_BINDINGS(fiverow) {
    // The functions of module-post.js check their arguments, then call these.
    emscripten::function("decideText", &DecideText);
    emscripten::function("moveText", &MoveText);
    emscripten::function("threatsText", &ThreatsText);
    emscripten::function("forbiddenText", &ForbiddenText);
    emscripten::function("reviewText", &ReviewText);
    emscripten::function("chanceText", &ChanceText);
    emscripten::function("readRecordText", &ReadRecordText);
    emscripten::function("writeRecordText", &WriteRecordText);
    emscripten::function("benchText", &fiverow::BenchJson);
    emscripten::function("benchStrongText", &fiverow::StrongBenchJson);
    emscripten::function("versionText", &Version);
}
