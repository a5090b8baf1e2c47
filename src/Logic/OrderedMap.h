/*
 * Stores key-value pairs in one vector and finds a key by scanning from the front. Insertion looks
 * the key up before it appends, which is what keeps keys unique; the list constructor and
 * operator[] go through try_emplace for that reason. An insertion or erasure can invalidate
 * iterators and references that a caller still holds.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

/// A small map that is walked in the order its keys were first inserted, so that every peer walks it alike.
/// It has the interface of std::map, but look-ups are linear, and inserting or erasing moves entries as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A key listed twice keeps its first value: {1, a}, {1, b} leaves 1 with a.
        for (const auto& [key, value] : entries) {
            try_emplace(key, value);
        }
    }

    // Order counts: the same pairs inserted in another order make an unequal map.
    bool operator==(const OrderedMap&) const = default;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    iterator find(const Key& key) { return std::ranges::find(m_entries, key, &value_type::first); }
    const_iterator find(const Key& key) const { return std::ranges::find(m_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    Value& at(const Key& key) { return Existing(find(key))->second; }
    const Value& at(const Key& key) const { return Existing(find(key))->second; }
    // A missing key is appended with a value-initialized Value, so a number starts at 0. Use find
    // or at to look without inserting.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const iterator entry = find(key); entry != end()) {
            return {entry, false};
        }
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        return {end() - 1, true};
    }

    /// A key that is already present keeps its place.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        if (const iterator entry = find(key); entry != end()) {
            entry->second = std::move(value);
            return {entry, false};
        }
        m_entries.emplace_back(key, std::move(value));
        return {end() - 1, true};
    }

    // Returns the entry after the erased one, from which a loop can go on.
    iterator erase(const_iterator entry) { return m_entries.erase(entry); }
    size_t erase(const Key& key) {
        const iterator entry = find(key);
        if (entry == end()) {
            return 0;
        }
        m_entries.erase(entry);
        return 1;
    }
    void clear() { m_entries.clear(); }

private:
    // Inside this const method end() is a const_iterator. An iterator converts to it for the
    // comparison, so both overloads of at can share the check.
    template <class Iterator>
    Iterator Existing(Iterator entry) const {
        if (entry == end()) {
            throw std::out_of_range("The key is not in the map");
        }
        return entry;
    }

    std::vector<value_type> m_entries;
};
