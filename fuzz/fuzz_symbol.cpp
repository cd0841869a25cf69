// Any bytes as the exchange file "Tah.dat": a symbol 'x' or 'o', or an error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "protocol/Run.h"

using namespace fiverow;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SymbolRead read =
        ReadOwnSymbol(std::string_view(reinterpret_cast<const char*>(data), size), "Tah.dat");
    if (read.Ok && read.Own != 'x' && read.Own != 'o') __builtin_trap();
    if (read.Ok != read.Error.empty()) __builtin_trap();
    return 0;
}
