#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

class LogicGameObject;

/// Logs that the list of that name already holds the object's id, and throws.
[[noreturn]] void RefuseDuplicateId(std::string_view listName, const LogicGameObject& object);

/// Game objects of one kind in ascending order of id. The list does not own them.
///
/// Iteration goes by index and reads the count again at each step, so the list may change while it is walked. An
/// object that leaves the list then makes the walk miss its follower. The server misses the same one, and the
/// checksum depends on that.
template <class T>
class SortedObjectList {
public:
    class Iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const std::vector<T*>& objects) : m_objects(&objects) {}

        T* operator*() const { return (*m_objects)[m_index]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        void operator++(int) { ++m_index; }
        bool operator==(std::default_sentinel_t) const { return m_index >= m_objects->size(); }

    private:
        const std::vector<T*>* m_objects;
        size_t m_index = 0;
    };

    Iterator begin() const { return Iterator(m_objects); }
    std::default_sentinel_t end() const { return {}; }
    size_t size() const { return m_objects.size(); }
    bool empty() const { return m_objects.empty(); }
    T* operator[](size_t index) const { return m_objects[index]; }
    int32_t Count() const { return static_cast<int32_t>(m_objects.size()); }

    T* Find(int32_t id) const {
        const auto place = PlaceOf(id);
        return Holds(place, id) ? *place : nullptr;
    }

    /// Returns false, and adds nothing, when the object's id is taken.
    bool Add(T& object) {
        const auto place = PlaceOf(object.ObjectID);
        if (Holds(place, object.ObjectID)) {
            return false;
        }
        m_objects.insert(place, &object);
        return true;
    }

    void AddOrThrow(T& object, std::string_view listName) {
        if (!Add(object)) {
            RefuseDuplicateId(listName, object);
        }
    }

    void Remove(int32_t id) {
        const auto place = PlaceOf(id);
        if (Holds(place, id)) {
            m_objects.erase(place);
        }
    }

private:
    using Place = typename std::vector<T*>::const_iterator;

    Place PlaceOf(int32_t id) const {
        return std::partition_point(m_objects.begin(), m_objects.end(),
                                    [id](const T* object) { return object->ObjectID < id; });
    }
    bool Holds(Place place, int32_t id) const { return place != m_objects.end() && (*place)->ObjectID == id; }

    std::vector<T*> m_objects;
};
