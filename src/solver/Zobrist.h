// The random keys of a position's hash: one for each side's stone on each
// cell of the threat board's padded grid, fixed at compile time so that every
// build (native, Windows, WebAssembly) hashes a position alike. A position's
// hash is the exclusive or of the keys of its stones, kept up to date as
// stones are played and taken back.
#pragma once

#include <array>
#include <cstdint>

namespace fiverow {

namespace zobrist {
// splitmix64: a well-mixed 64-bit sequence from a counter.
constexpr uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

template <int N> constexpr std::array<std::array<uint64_t, N>, 2> StoneKeys() {
    std::array<std::array<uint64_t, N>, 2> keys{};
    for (int side = 0; side < 2; ++side)
        for (int cell = 0; cell < N; ++cell)
            keys[side][cell] = Mix(static_cast<uint64_t>(side * N + cell) * 2654435761ull + 1);
    return keys;
}
} // namespace zobrist

} // namespace fiverow
