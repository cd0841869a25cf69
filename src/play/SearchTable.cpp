#include "play/SearchTable.h"

#include <algorithm>

namespace fiverow {

namespace {
// Signed fields go through their unsigned forms (conversions modulo 2^n).
constexpr auto Relaxed = std::memory_order_relaxed;

uint64_t Pack(const SearchTable::Entry& e) {
    return uint64_t{static_cast<uint16_t>(e.Value)} |
           uint64_t{static_cast<uint16_t>(e.Move)} << 16 |
           uint64_t{static_cast<uint8_t>(e.Depth)} << 32 |
           uint64_t{static_cast<uint8_t>(e.Kind)} << 40 | uint64_t{e.Age} << 48;
}

SearchTable::Entry Unpack(uint64_t data) {
    SearchTable::Entry e;
    e.Value = static_cast<int16_t>(static_cast<uint16_t>(data));
    e.Move = static_cast<int16_t>(static_cast<uint16_t>(data >> 16));
    e.Depth = static_cast<int8_t>(static_cast<uint8_t>(data >> 32));
    e.Kind = static_cast<SearchTable::Bound>(static_cast<uint8_t>(data >> 40) & 3);
    e.Age = static_cast<uint8_t>(data >> 48);
    return e;
}
} // namespace

SearchTable::SearchTable(uint64_t bytes) {
    uint64_t count = MinBytes / EntryBytes;
    while (count * 2 * EntryBytes <= bytes) count *= 2;
    Slots = std::make_unique<Slot[]>(count);
    Mask = count - 1;
}

std::optional<SearchTable::Entry> SearchTable::Find(uint64_t key) const {
    const Slot& s = Slots[key & Mask];
    const uint64_t data = s.Data.load(Relaxed);
    if ((s.Check.load(Relaxed) ^ data) != key) return std::nullopt;
    const Entry e = Unpack(data);
    if (e.Kind == Bound::None) return std::nullopt;
    return e;
}

void SearchTable::Store(uint64_t key, int32_t depth, int32_t value, Bound kind, int32_t move) {
    Slot& s = Slots[key & Mask];
    const uint64_t oldData = s.Data.load(Relaxed);
    const uint64_t oldKey = s.Check.load(Relaxed) ^ oldData;
    const Entry old = Unpack(oldData);
    if (old.Kind != Bound::None && oldKey == key && old.Age == Age && depth < old.Depth) return;
    if (old.Kind != Bound::None && oldKey != key && old.Age == Age && depth < old.Depth - 2) return;
    if (move < 0 && oldKey == key) move = old.Move;
    const uint64_t data = Pack(Entry{static_cast<int16_t>(value), static_cast<int16_t>(move),
                                     static_cast<int8_t>(std::clamp(depth, -100, 100)), kind, Age});
    s.Check.store(key ^ data, Relaxed);
    s.Data.store(data, Relaxed);
}

void SearchTable::Clear() {
    for (uint64_t i = 0; i <= Mask; ++i) {
        Slots[i].Check.store(0, Relaxed);
        Slots[i].Data.store(0, Relaxed);
    }
    Age = 0;
}

} // namespace fiverow
