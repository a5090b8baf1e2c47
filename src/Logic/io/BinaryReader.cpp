/*
 * Decodes values by consuming a byte view from the front. Every read ends in ReadBytes, the one
 * place that shortens m_rest, so its bounds check covers them all.
 */
#include "Logic/io/BinaryReader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Logic/io/Bytes.h"

std::string BinaryReader::ReadString() {
    return std::string(AsText(ReadBytes(CheckCount(ReadSevenBitLength()))));
}

std::span<const uint8_t> BinaryReader::ReadBytes(size_t count) {
    if (count > m_rest.size()) {
        throw std::runtime_error("Unable to read beyond the end of the data");
    }
    const auto bytes = m_rest.first(count);
    m_rest = m_rest.subspan(count);
    return bytes;
}

std::vector<uint8_t> BinaryReader::ReadBlock() {
    const auto bytes = ReadBytes(ReadCount());
    return {bytes.begin(), bytes.end()};
}

size_t BinaryReader::CheckCount(int64_t count, size_t leastElementSize) const {
    // The sign is tested before the cast to unsigned. Dividing the bytes left, instead of
    // multiplying the count, cannot overflow: with 10 bytes left and elements of 4, at most 2 are
    // accepted.
    if (count < 0 || static_cast<uint64_t>(count) > m_rest.size() / leastElementSize) {
        throw std::runtime_error(fmt::format("A count of {} does not fit the {} bytes left", count, m_rest.size()));
    }
    return static_cast<size_t>(count);
}

void BinaryReader::ReadInto(Guid& guid) {
    const auto parsed = Guid::TryParse(ReadString());
    if (!parsed) {
        // The text stays out of the message: it may be most of a password.
        throw std::runtime_error("Malformed GUID");
    }
    guid = *parsed;
}

uint64_t BinaryReader::ReadLittleEndian(size_t size) {
    const auto bytes = ReadBytes(size);
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        // The byte is widened before the shift, since an int could not be shifted by 32 or more.
        // Bytes 0x34 0x12 give 0x1234.
        value |= uint64_t{bytes[i]} << (8 * i);
    }
    return value;
}

int64_t BinaryReader::ReadSevenBitLength() {
    constexpr int kMostBytes = 5;
    int64_t length = 0;
    for (int i = 0; i < kMostBytes; ++i) {
        const uint8_t byte = ReadByte();
        // The low seven bits come first and a set top bit means more follow: 0xAC 0x02 gives 44 +
        // (2 << 7) = 300.
        length |= int64_t{byte & 0x7F} << (7 * i);
        if (byte < 0x80) {
            return length;
        }
    }
    throw std::runtime_error("A string's length has more than five bytes");
}
