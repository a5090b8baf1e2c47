#pragma once

#include <map>
#include <vector>

/// A copy of the map's keys, which can be walked while the map changes.
template <class Key, class Value>
std::vector<Key> KeysOf(const std::map<Key, Value>& map) {
    std::vector<Key> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}
