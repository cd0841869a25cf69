// The strong level's table of positions searched: for a position's hash,
// the depth it was searched to, its value and whether that value is exact
// or a bound, and the best move found. A power of two of 16-byte entries;
// an entry is replaced by a search at least as deep, or of a newer move.
//
// The searches of several threads share one table. An entry is two words,
// read and written with relaxed atomics: its data, and its key mixed with
// its data. An entry torn by two writers reads as the wrong key, and so as
// no entry.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace fiverow {

class SearchTable {
public:
    enum class Bound : uint8_t { None, Upper, Lower, Exact };
    struct Entry {
        int16_t Value = 0;
        int16_t Move = -1;
        int8_t Depth = 0;
        Bound Kind = Bound::None;
        uint8_t Age = 0;
    };

    // The default size, and the least one.
    static constexpr uint64_t DefaultBytes = uint64_t{16} << 20;
    static constexpr uint64_t MinBytes = uint64_t{64} << 10;
    static constexpr uint64_t EntryBytes = 16;

    // A table of at most bytes (a power of two of entries, at least MinBytes).
    explicit SearchTable(uint64_t bytes = DefaultBytes);

    // The entry of key, if the table holds one.
    std::optional<Entry> Find(uint64_t key) const;
    void Store(uint64_t key, int32_t depth, int32_t value, Bound kind, int32_t move);
    // A new move begins: entries of earlier moves give way first.
    void NextMove() { ++Age; }
    void Clear();
    uint64_t Bytes() const { return (Mask + 1) * EntryBytes; }

private:
    struct Slot {
        std::atomic<uint64_t> Check{0}; // the key mixed with the data
        std::atomic<uint64_t> Data{0};
    };
    static_assert(sizeof(Slot) == EntryBytes);
    std::unique_ptr<Slot[]> Slots;
    uint64_t Mask;
    uint8_t Age = 0;
};

} // namespace fiverow
