// fiverow.js: the engine as a WebAssembly module for browser pages, Web
// Workers and node. The factory createFiverow() resolves to a module with
// decide(board, symbol) and bench(), both returning JSON text (WebApi.h).
#include <emscripten/bind.h>

#include <string>

#include "explain/WebApi.h"

namespace {
std::string DecideText(const std::string& board, const std::string& symbol) {
    return fiverow::DecideJson(board, symbol);
}
} // namespace

EMSCRIPTEN_BINDINGS(fiverow) {
    // decide() in module-post.js checks its arguments, then calls this.
    emscripten::function("decideText", &DecideText);
    emscripten::function("bench", &fiverow::BenchJson);
}
