#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Logic/OrderedMap.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"

/// Wrappers for a field whose form on the wire does not follow from its type alone:
///
///     stream(Description, wire::OneByte{JoinType}, wire::ShortList{Results});
namespace wire {

template <class T>
void WriteElements(BinaryWriter& writer, const std::vector<T>& list) {
    for (const T& element : list) {
        writer(element);
    }
}

template <class T>
void ReadElements(BinaryReader& reader, std::vector<T>& list, size_t count) {
    list.clear();
    for (size_t i = 0; i < count; ++i) {
        list.push_back(reader.Read<T>());
    }
}

/// A count for which anything below zero means that nothing follows.
inline size_t ReadLenientCount(BinaryReader& reader) {
    return reader.CheckCount(std::max(reader.ReadInt32(), 0));
}

/// A wider enumeration, sent as one byte.
template <class Enum>
class OneByte {
public:
    explicit OneByte(Enum& value) : m_value(value) {}

    void Package(BinaryWriter& writer) const { writer.WriteByte(static_cast<uint8_t>(m_value)); }
    void Unpackage(BinaryReader& reader) { m_value = static_cast<Enum>(reader.ReadByte()); }

private:
    Enum& m_value;
};

/// A text behind a flag that is false for the empty one.
class UnlessEmpty {
public:
    explicit UnlessEmpty(std::string& text) : m_text(text) {}

    void Package(BinaryWriter& writer) const { writer(m_text.empty() ? std::nullopt : std::optional(m_text)); }
    void Unpackage(BinaryReader& reader) { m_text = reader.ReadBool() ? reader.ReadString() : std::string(); }

private:
    std::string& m_text;
};

/// A list behind an int16 count.
template <class T>
class ShortList {
public:
    explicit ShortList(std::vector<T>& list) : m_list(list) {}

    void Package(BinaryWriter& writer) const {
        if (!std::in_range<int16_t>(m_list.size())) {
            throw std::length_error("The list is too long for its 16-bit count");
        }
        writer.WriteInt16(static_cast<int16_t>(m_list.size()));
        WriteElements(writer, m_list);
    }

    void Unpackage(BinaryReader& reader) { ReadElements(reader, m_list, reader.CheckCount(reader.ReadInt16())); }

private:
    std::vector<T>& m_list;
};

/// A list or block for which a negative count means none, and is no error.
template <class T>
class Lenient {
public:
    explicit Lenient(std::vector<T>& list) : m_list(list) {}

    void Package(BinaryWriter& writer) const { writer(m_list); }
    void Unpackage(BinaryReader& reader) { ReadElements(reader, m_list, ReadLenientCount(reader)); }

private:
    std::vector<T>& m_list;
};

/// Two parallel lists behind one count, an element of each in turn. Reading never leaves them of different lengths.
template <class First, class Second>
class Pairs {
public:
    Pairs(std::vector<First>& firsts, std::vector<Second>& seconds) : m_firsts(firsts), m_seconds(seconds) {}

    void Package(BinaryWriter& writer) const {
        writer.WriteInt32(static_cast<int32_t>(m_firsts.size()));
        for (size_t i = 0; i < m_firsts.size(); ++i) {
            writer(m_firsts[i], m_seconds.at(i));
        }
    }

    void Unpackage(BinaryReader& reader) {
        const size_t count = reader.ReadCount();
        m_firsts.clear();
        m_seconds.clear();
        for (size_t i = 0; i < count; ++i) {
            First first = reader.Read<First>();
            m_seconds.push_back(reader.Read<Second>());
            m_firsts.push_back(std::move(first));
        }
    }

private:
    std::vector<First>& m_firsts;
    std::vector<Second>& m_seconds;
};

/// A count and then keys with their values. A repeated key keeps its first place and its last value, and a negative
/// count means none.
template <class Key, class Value>
class Map {
public:
    explicit Map(OrderedMap<Key, Value>& map) : m_map(map) {}

    void Package(BinaryWriter& writer) const {
        writer.WriteInt32(static_cast<int32_t>(m_map.size()));
        for (const auto& [key, value] : m_map) {
            writer(key, value);
        }
    }

    void Unpackage(BinaryReader& reader) {
        const size_t count = ReadLenientCount(reader);
        m_map.clear();
        for (size_t i = 0; i < count; ++i) {
            const Key key = reader.Read<Key>();
            m_map.insert_or_assign(key, reader.Read<Value>());
        }
    }

private:
    OrderedMap<Key, Value>& m_map;
};

/// A part that is always sent, so has no flag, but that must not be used unless all of it arrived.
template <class T>
class Whole {
public:
    explicit Whole(std::optional<T>& part) : m_part(part) {}

    void Package(BinaryWriter& writer) const { writer(m_part.value()); }
    void Unpackage(BinaryReader& reader) { m_part = reader.Read<T>(); }

private:
    std::optional<T>& m_part;
};

/// A last int32 that an older peer neither writes nor reads. It is written unless it is 0, and read as 0 when the bytes
/// end before it.
class IfSent {
public:
    explicit IfSent(int32_t& value) : m_value(value) {}

    void Package(BinaryWriter& writer) const {
        if (m_value != 0) {
            writer.WriteInt32(m_value);
        }
    }
    void Unpackage(BinaryReader& reader) { m_value = reader.BytesLeft() >= sizeof(int32_t) ? reader.ReadInt32() : 0; }

private:
    int32_t& m_value;
};

/// The flag before optional parts that have a form of their own. True when they are all there, and follow.
template <class... Parts>
bool Presence(BinaryWriter& writer, const std::optional<Parts>&... parts) {
    const bool present = (parts.has_value() && ...);
    writer.WriteBool(present);
    return present;
}

template <class... Parts>
bool Presence(BinaryReader& reader, std::optional<Parts>&... parts) {
    (parts.reset(), ...);
    const bool present = reader.ReadBool();
    if (present) {
        (parts.emplace(), ...);
    }
    return present;
}

} // namespace wire
