#pragma once

#include <cstdint>
#include <vector>

/// The candidates of one target search, best first. No two share a priority: a newcomer whose value is taken gets the
/// next free one above it. The storage is kept from one search to the next.
class TargetRanking {
public:
    struct Entry {
        int32_t Priority;
        int32_t ObjectID;

        bool operator==(const Entry&) const = default;
    };

    void Clear() { m_entries.clear(); }
    void Add(int32_t priority, int32_t objectId);
    bool Contains(int32_t objectId) const;

    int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
