#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Logic/messages/transport/Frames.h"

class LogicMessage;

/// Carries messages over one TCP connection: connects, shakes hands, keeps one write in flight and decodes what
/// arrives. An object serves one attempt and is never reconnected. The subclass decides what becomes of a message
/// or an error; both reach it on the connection's own I/O thread.
class TcpConnection {
public:
    /// Codes for HandleConnectionError. Those of the socket are in Winsock's numbering.
    static constexpr int32_t kSocketAborted = 10053;
    static constexpr int32_t kSocketReset = 10054;
    static constexpr int32_t kSocketTimedOut = 10060;
    static constexpr int32_t kReadFailed = -156;
    static constexpr int32_t kBadFrame = -157;
    static constexpr int32_t kSendFailed = -224;

    explicit TcpConnection(uint8_t handshakeSignature);
    virtual ~TcpConnection();

    /// Blocks until the handshake has succeeded or failed, or another thread calls Shutdown.
    bool TryConnectToPort(const std::string& host, uint16_t port);
    /// Starts the I/O thread. Messages handed over earlier leave then.
    void StartReceivingData();
    void SendMessage(const std::shared_ptr<const LogicMessage>& message);
    bool IsConnected() const { return m_connected; }
    /// Closes the socket and aborts an attempt to connect. For any thread.
    void Shutdown();

    /// Without one, bodies travel plain.
    std::optional<LogicEncryption> Encryptor;
    std::function<std::shared_ptr<LogicMessage>(int32_t)> MessageGeneratorFunc;

protected:
    virtual void OnMessageReceived(std::shared_ptr<LogicMessage> msg) = 0;
    virtual void OnMessageUnpackageFailed(const std::exception& e);
    virtual void OnMessageDecodeFailed() {}
    virtual void HandleConnectionError(int32_t errorCode) = 0;

    /// Shuts down and waits for the I/O thread. A subclass calls it in its destructor, as that thread calls into it.
    void ShutdownAndJoin();

private:
    struct Client;

    void CreateNewTCPClient(const std::string& host, uint16_t port);
    bool CompleteConnectionHandshake();

    bool EnqueueMessage(const std::shared_ptr<const LogicMessage>& message);
    void StartSendingMessage(const LogicMessage& message);
    void FinishSendingMessage();
    void StopSending();

    void StartRead();
    void ReadMessageCallback(std::error_code error, size_t count);
    void HandleReadError(std::error_code error);
    void ProcessIncomingMessageFromPendingMessageBuffer(std::vector<uint8_t> body);
    std::string RemoteAddress() const;

    const uint8_t HandshakeSignature;
    /// Touched only by the thread that connects, and after that only by the I/O thread.
    std::unique_ptr<Client> m_client;
    FrameBuffer m_incoming;
    std::thread m_ioThread;
    std::atomic<bool> m_connected = false;

    std::mutex m_sendLock;
    bool m_sending = false;
    std::deque<std::shared_ptr<const LogicMessage>> m_lstOutgoingMessages;
};
