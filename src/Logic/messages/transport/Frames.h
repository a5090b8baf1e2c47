#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "Logic/messages/transport/LogicEncryption.h"

class LogicMessage;

// A frame is a 16-bit length and a body; the body is the cipher text of a 16-bit type id and the message's payload.

/// One message as one frame. Throws if it has no type or does not fit.
std::vector<uint8_t> GetSendStream(const LogicMessage& message, const std::optional<LogicEncryption>& encryptor);
/// Whether the message fits in a frame, enciphered or plain.
bool FitsInFrame(const LogicMessage& message, bool isEnciphered);

/// Cuts a stream of received bytes back into frame bodies.
class FrameBuffer {
public:
    static constexpr size_t MaxMessageBufferSize = 65536;

    /// The length 65,535, which no peer may send.
    struct TooLong : std::runtime_error {
        TooLong() : std::runtime_error("message buffer size too small") {}
    };

    /// Where the next read puts its bytes. Empty once a frame that can never complete has filled the buffer.
    std::span<uint8_t> FreeSpace();
    void OnBytesRead(size_t count) { m_incomingBufferReadOffset += count; }

    /// Takes out the body of the oldest frame, if all of it is here.
    std::optional<std::vector<uint8_t>> CheckForCompleteMessage();

private:
    std::vector<uint8_t> m_pendingIncomingMessageBuffer = std::vector<uint8_t>(MaxMessageBufferSize);
    size_t m_incomingBufferReadOffset = 0;
};
