#include "Logic/level/combat/TargetRanking.h"

#include <algorithm>
#include <limits>

void TargetRanking::Add(int32_t priority, int32_t objectId) {
    const auto first = std::ranges::lower_bound(m_entries, priority, {}, &Entry::Priority);

    // The values are distinct and ascending, so an entry belongs to the unbroken run that starts at `priority` exactly
    // when it lies as many places behind the first as its value lies above. Searching for the end of the run, rather
    // than walking it, keeps a crowd on one spot from costing the square of its size.
    auto place = first;
    if (first != m_entries.end() && first->Priority == priority) {
        place = std::partition_point(first, m_entries.end(), [&](const Entry& entry) {
            return int64_t{entry.Priority} - priority == &entry - &*first;
        });
    }

    const int64_t freePriority = priority + (place - first);
    if (freePriority > std::numeric_limits<int32_t>::max()) {
        Add(std::numeric_limits<int32_t>::min(), objectId);
        return;
    }
    m_entries.insert(place, {static_cast<int32_t>(freePriority), objectId});
}

bool TargetRanking::Contains(int32_t objectId) const {
    return std::ranges::find(m_entries, objectId, &Entry::ObjectID) != m_entries.end();
}
