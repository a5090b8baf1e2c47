#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Logic/io/Guid.h"

/// Reads what BinaryWriter wrote, from bytes that it does not own and does not trust.
///
/// Reading past the end throws, and a length or count is held against the bytes left before anything is allocated.
/// Fields read before a failure keep their values.
class BinaryReader {
public:
    static constexpr bool kIsReading = true;

    explicit BinaryReader(std::span<const uint8_t> bytes) : m_rest(bytes) {}
    explicit BinaryReader(std::vector<uint8_t>&&) = delete;

    template <class... Values>
    void operator()(Values&&... values) {
        (ReadInto(values), ...);
    }

    template <class T>
    T Read() {
        T value{};
        ReadInto(value);
        return value;
    }

    bool ReadBool() { return ReadByte() != 0; }
    uint8_t ReadByte() { return Read<uint8_t>(); }
    int16_t ReadInt16() { return Read<int16_t>(); }
    uint16_t ReadUInt16() { return Read<uint16_t>(); }
    int32_t ReadInt32() { return Read<int32_t>(); }
    std::string ReadString();
    /// The next bytes, as a view into the source.
    std::span<const uint8_t> ReadBytes(size_t count);
    /// An int32 length and then that many bytes.
    std::vector<uint8_t> ReadBlock();

    /// Reads an int32 count of elements that take at least the given size each.
    size_t ReadCount(size_t leastElementSize = 1) { return CheckCount(ReadInt32(), leastElementSize); }
    /// Throws if the count is negative or that many elements cannot follow.
    size_t CheckCount(int64_t count, size_t leastElementSize = 1) const;

    size_t BytesLeft() const { return m_rest.size(); }

private:
    template <class T>
    void ReadInto(T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Read<std::underlying_type_t<T>>());
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(ReadLittleEndian(sizeof(T)));
        } else if constexpr (requires { value.Fields(*this); }) {
            value.Fields(*this);
        } else {
            value.Unpackage(*this);
        }
    }

    void ReadInto(std::string& text) { text = ReadString(); }
    void ReadInto(Guid& guid);
    void ReadInto(std::vector<uint8_t>& block) { block = ReadBlock(); }

    template <class T>
    void ReadInto(std::vector<T>& list) {
        const size_t count = ReadCount();
        list.clear();
        for (size_t i = 0; i < count; ++i) {
            list.push_back(Read<T>());
        }
    }

    template <class T, size_t Size>
    void ReadInto(std::array<T, Size>& elements) {
        for (T& element : elements) {
            ReadInto(element);
        }
    }

    template <class T>
    void ReadInto(std::optional<T>& part) {
        part.reset();
        if (ReadBool()) {
            part = Read<T>();
        }
    }

    uint64_t ReadLittleEndian(size_t size);
    int64_t ReadSevenBitLength();

    std::span<const uint8_t> m_rest;
};
