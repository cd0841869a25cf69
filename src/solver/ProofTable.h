// The memory of positions that the proof-number searches share: for a
// position's hash (with the attacker, the question and whose turn it is
// folded in), what is known of it.
//
// A result holds only within the depth it was searched to (the attacker's
// moves left, the five included):
// - a proof of length L (the attacker wins within L moves against every
//   defence) holds wherever L moves or more are left;
// - a disproof at depth d (no win within d moves) holds wherever d moves or
//   fewer are left; one that holds at every depth is stored as Always;
// - the proof and disproof numbers of an unfinished search hold only at the
//   depth they were found at, and only guide a search (they decide nothing).
// A search that its budget stopped stores no disproof. So the table changes
// how fast an answer comes, never the answer.
//
// The table's size is fixed when it is made; when a slot is needed, the entry
// with the less work behind it gives way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fiverow {

class ProofTable {
public:
    static constexpr int8_t NoProof = 127; // a proof length: none known
    static constexpr int8_t NoDisproof = -1;
    static constexpr int8_t Always = 126; // a disproof depth: none at any depth

    struct Entry {
        uint64_t Key = 0;
        uint32_t Pn = 0, Dn = 0; // the numbers of an unfinished search, at Depth
        uint32_t Work = 0;       // the nodes spent on it, for replacement
        int8_t Depth = -1;
        int8_t ProofLength = NoProof;
        int8_t DisproofDepth = NoDisproof;
        bool Used = false;
    };

    // A table of about the given bytes (at least two entries).
    explicit ProofTable(size_t bytes = DefaultBytes);

    static constexpr size_t DefaultBytes = size_t{1} << 20;
    static constexpr size_t EntryBytes = sizeof(Entry);

    // The entry of key, or null.
    const Entry* Find(uint64_t key) const;
    // The entry of key, made (in place of another) when missing.
    Entry& Slot(uint64_t key);

    size_t Bytes() const { return Entries.size() * sizeof(Entry); }
    // Every entry forgotten.
    void Clear();
    // Lookups that found their key, and all lookups.
    uint64_t Hits() const { return HitCount; }
    uint64_t Lookups() const { return LookupCount; }
    // The entries holding a proof: the proof trees kept.
    size_t ProvenEntries() const;

private:
    std::vector<Entry> Entries; // a power of two, in pairs
    size_t Mask;
    mutable uint64_t HitCount = 0, LookupCount = 0;
};

} // namespace fiverow
