/*
 * Turns a message into one length-prefixed frame and cuts received bytes back into frame bodies.
 * Sending builds the plain body, checks its size, enciphers it if asked, checks again and puts the
 * length in front. Receiving is a cycle over one buffer: the caller fills FreeSpace, reports the
 * count through OnBytesRead, then calls CheckForCompleteMessage until it returns nothing. Bodies
 * come out still enciphered.
 */
#include "Logic/messages/transport/Frames.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/format.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/messages/LogicMessage.h"

namespace {

constexpr size_t kLengthSize = sizeof(uint16_t);
// 65,536 - 2 = 65,534. A body to be sent must stay below this.
constexpr size_t kSizeLimit = FrameBuffer::MaxMessageBufferSize - kLengthSize;

std::string ClassNameOf(const LogicMessage& message) {
    const char* mangled = typeid(message).name();
    // __cxa_demangle returns memory from malloc, hence the free, or null on failure, when the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

/// Its type and its fields, before the cipher.
std::vector<uint8_t> PlainBody(const LogicMessage& message) {
    BinaryWriter plain;
    plain.WriteUInt16(static_cast<uint16_t>(message.MessageType()));
    message.Package(plain);
    return plain.TakeBytes();
}

} // namespace

std::vector<uint8_t> GetSendStream(const LogicMessage& message, const std::optional<LogicEncryption>& encryptor) {
    // The receiving side treats type 0 as no type at all, so such a message could not be
    // delivered.
    if (message.MessageType() == 0) {
        throw std::runtime_error(fmt::format("Message {} does not have a valid type.", ClassNameOf(message)));
    }
    std::vector<uint8_t> body = PlainBody(message);
    if (body.size() >= kSizeLimit) {
        throw std::runtime_error("Serialized message too long");
    }
    if (encryptor) {
        body = encryptor->Encrypt(body);
        // Padding has added 1 to 16 bytes, so a body that passed the first check can still fail
        // here.
        if (body.size() >= kSizeLimit) {
            throw std::runtime_error("Serialized encrypted message too long");
        }
    }

    BinaryWriter frame;
    frame.WriteUInt16(static_cast<uint16_t>(body.size()));
    frame.WriteBytes(body);
    return frame.TakeBytes();
}

bool FitsInFrame(const LogicMessage& message, bool isEnciphered) {
    const size_t length = PlainBody(message).size();
    // The cipher pads every body to whole blocks, and adds a block to one that ends on a block already.
    const size_t sent =
        isEnciphered ? (length / LogicEncryption::kBlockSize + 1) * LogicEncryption::kBlockSize : length;
    // A plain length of 65,519 is padded to 65,520 and fits; 65,520 gets a whole extra block,
    // becomes 65,536 and does not.
    return length < kSizeLimit && sent < kSizeLimit;
}

std::span<uint8_t> FrameBuffer::FreeSpace() {
    // With 100 bytes held, the span starts at offset 100 and is 65,434 bytes long. OnBytesRead
    // must not be given more than that length.
    return std::span(m_pendingIncomingMessageBuffer).first(kSizeLimit).subspan(m_incomingBufferReadOffset);
}

std::optional<std::vector<uint8_t>> FrameBuffer::CheckForCompleteMessage() {
    if (m_incomingBufferReadOffset <= kLengthSize) {
        return std::nullopt;
    }
    BinaryReader held(std::span<const uint8_t>(m_pendingIncomingMessageBuffer).first(m_incomingBufferReadOffset));
    const size_t length = held.ReadUInt16();
    if (length > kSizeLimit) {
        throw TooLong();
    }
    if (length > held.BytesLeft()) {
        return std::nullopt;
    }

    const auto bytes = held.ReadBytes(length);
    // The body is copied out because the shift below overwrites the start of the buffer.
    std::vector<uint8_t> body(bytes.begin(), bytes.end());
    // The leftover becomes the new fill count: with 30 bytes held and a length of 10, 18 bytes
    // move to the front.
    m_incomingBufferReadOffset = held.BytesLeft();
    std::ranges::copy(held.ReadBytes(held.BytesLeft()), m_pendingIncomingMessageBuffer.begin());
    return body;
}
