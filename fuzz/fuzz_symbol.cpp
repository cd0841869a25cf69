// Any bytes as the exchange file "Tah.dat": a side, x or o, or an error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/Run.h"

using namespace fiverow;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result<Side> read = ReadOwnSymbol(text, "Tah.dat");
    if (read.Ok() != read.Error().empty()) __builtin_trap();
    // A side is read exactly when the text begins with 'x' or 'o'.
    const bool begins = size > 0 && (data[0] == 'x' || data[0] == 'o');
    if (read.Ok() != begins) __builtin_trap();
    if (read && Symbol(*read) != static_cast<char>(data[0])) __builtin_trap();
    return 0;
}
