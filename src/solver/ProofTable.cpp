/*
 * Each key maps to one pair of neighbouring entries, and lookup and replacement look only there.
 */
#include "solver/ProofTable.h"

#include <algorithm>
#include <bit>

namespace fiverow {

ProofTable::ProofTable(size_t bytes) {
    // A power of two lets Mask cut an index from the key; room for 100 entries gives 64.
    size_t count = std::bit_floor(bytes / sizeof(Entry));
    if (count < 2) count = 2;
    Entries.resize(count);
    Mask = count - 1;
}

void ProofTable::Clear() {
    std::fill(Entries.begin(), Entries.end(), Entry{});
    HitCount = LookupCount = 0;
}

const ProofTable::Entry* ProofTable::Find(uint64_t key) const {
    ++LookupCount;
    // Clearing the lowest bit gives the pair's first index: 13 becomes 12, so entries 12 and 13
    // are tried.
    const size_t at = key & Mask & ~size_t{1};
    for (size_t i = at; i < at + 2; ++i)
        if (Entries[i].Used && Entries[i].Key == key) {
            ++HitCount;
            return &Entries[i];
        }
    return nullptr;
}

ProofTable::Entry& ProofTable::Slot(uint64_t key) {
    const size_t at = key & Mask & ~size_t{1};
    for (size_t i = at; i < at + 2; ++i)
        if (Entries[i].Used && Entries[i].Key == key) return Entries[i];
    Entry& a = Entries[at];
    Entry& b = Entries[at + 1];
    // A free entry is used first; on equal Work the first of the pair gives way.
    Entry& slot = !a.Used ? a : !b.Used ? b : (a.Work <= b.Work ? a : b);
    slot = Entry{};
    slot.Key = key;
    slot.Used = true;
    return slot;
}

size_t ProofTable::ProvenEntries() const {
    size_t n = 0;
    for (const Entry& e : Entries) n += e.Used && e.ProofLength != NoProof;
    return n;
}

} // namespace fiverow
