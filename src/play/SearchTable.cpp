#include "play/SearchTable.h"

#include <algorithm>

namespace fiverow {

SearchTable::SearchTable(uint64_t bytes) {
    uint64_t count = MinBytes / sizeof(Entry);
    while (count * 2 * sizeof(Entry) <= bytes) count *= 2;
    Entries.assign(count, Entry{});
    Mask = count - 1;
}

const SearchTable::Entry* SearchTable::Find(uint64_t key) const {
    const Entry& e = Entries[key & Mask];
    return e.Kind != Bound::None && e.Key == key ? &e : nullptr;
}

void SearchTable::Store(uint64_t key, int32_t depth, int32_t value, Bound kind, int32_t move) {
    Entry& e = Entries[key & Mask];
    if (e.Kind != Bound::None && e.Key == key && e.Age == Age && depth < e.Depth) return;
    if (e.Kind != Bound::None && e.Key != key && e.Age == Age && depth < e.Depth - 2) return;
    if (move < 0 && e.Key == key) move = e.Move;
    e = Entry{key,
              static_cast<int16_t>(value),
              static_cast<int16_t>(move),
              static_cast<int8_t>(std::clamp(depth, -100, 100)),
              kind,
              Age,
              0};
}

void SearchTable::Clear() {
    std::fill(Entries.begin(), Entries.end(), Entry{});
    Age = 0;
}

} // namespace fiverow
