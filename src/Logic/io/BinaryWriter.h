#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Logic/io/Guid.h"

/// Writes the little-endian form that messages, commands, replays and script states share.
///
/// Calling the writer writes its arguments in order, each by its type. BinaryReader has the same call, so a type lists
/// its fields once for both directions:
///
///     template <class Stream> void Fields(Stream& stream) { stream(LevelID, Position, PingType); }
///
/// A vector is an int32 count and its elements, an optional a bool and its value, an array only its elements.
/// A type without Fields takes part through Package(writer) and Unpackage(reader).
class BinaryWriter {
public:
    static constexpr bool kIsReading = false;

    template <class... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

    void WriteBool(bool value) { Write(value); }
    void WriteByte(uint8_t value) { Write(value); }
    void WriteInt16(int16_t value) { Write(value); }
    void WriteUInt16(uint16_t value) { Write(value); }
    void WriteInt32(int32_t value) { Write(value); }
    /// The byte count, seven bits at a time, and then the UTF-8 bytes.
    void WriteString(std::string_view text);
    /// The bytes alone.
    void WriteBytes(std::span<const uint8_t> bytes);
    /// An int32 length and then the bytes.
    void WriteBlock(std::span<const uint8_t> bytes);

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            for (size_t i = 0; i < sizeof(T); ++i) {
                m_bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
            }
        } else if constexpr (requires(T& record) { record.Fields(*this); }) {
            // Fields serves the reader too, so it cannot be const; a writer changes nothing.
            const_cast<T&>(value).Fields(*this);
        } else {
            value.Package(*this);
        }
    }

    void Write(const std::string& text) { WriteString(text); }
    void Write(const Guid& guid) { WriteString(guid.ToString()); }
    void Write(const std::vector<uint8_t>& block) { WriteBlock(block); }

    template <class T>
    void Write(const std::vector<T>& list) {
        WriteInt32(static_cast<int32_t>(list.size()));
        for (const T& element : list) {
            Write(element);
        }
    }

    template <class T, size_t Size>
    void Write(const std::array<T, Size>& elements) {
        for (const T& element : elements) {
            Write(element);
        }
    }

    template <class T>
    void Write(const std::optional<T>& part) {
        WriteBool(part.has_value());
        if (part) {
            Write(*part);
        }
    }

    std::vector<uint8_t> m_bytes;
};
