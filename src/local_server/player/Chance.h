#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "Logic/math/LogicRandom.h"

namespace Chance {

inline bool Happens(int32_t percent, LogicRandom& rng) {
    return rng.Next(100) < percent;
}

/// The list must not be empty.
template <class List>
auto OneOf(const List& list, LogicRandom& rng) {
    return list.at(rng.Next(static_cast<int32_t>(list.size())));
}

/// That many different elements, or all if there are fewer, in random order.
template <class T>
std::vector<T> SomeOf(std::vector<T> list, int32_t count, LogicRandom& rng) {
    const auto size = static_cast<int32_t>(list.size());
    count = std::clamp(count, 0, size);
    for (int32_t i = 0; i < count; ++i) {
        std::swap(list[i], list[rng.Next(i, size)]);
    }
    list.resize(count);
    return list;
}

} // namespace Chance
