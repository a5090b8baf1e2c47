/*
 * Appends strings, raw bytes and length-prefixed blocks to one growing buffer.
 */
#include "Logic/io/BinaryWriter.h"

#include "Logic/io/Bytes.h"

void BinaryWriter::WriteString(std::string_view text) {
    size_t length = text.size();
    // The cast keeps the low byte, whose top bit marks a continuation: 300 goes out as 0xAC, then
    // 300 >> 7 = 2 ends the length.
    for (; length >= 0x80; length >>= 7) {
        WriteByte(static_cast<uint8_t>(length | 0x80));
    }
    WriteByte(static_cast<uint8_t>(length));
    WriteBytes(AsBytes(text));
}

void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteBlock(std::span<const uint8_t> bytes) {
    WriteInt32(static_cast<int32_t>(bytes.size()));
    WriteBytes(bytes);
}
