/*
 * Runs one TCP connection from name lookup to shutdown on a single asio context. While connecting,
 * the calling thread runs that context step by step; StartReceivingData then starts the first read
 * and hands the context to the I/O thread. Outgoing messages share one right to write, m_sending,
 * which passes from each finished write to the next queued message. Incoming bytes go through the
 * frame buffer, the cipher and the message generator to the subclass. Other threads reach the
 * socket only by posting to the context.
 */
#include "Logic/messages/transport/TcpConnection.h"

#include <array>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LogicMessageGenerator.h"

using asio::ip::tcp;

namespace {

constexpr int kLingerSeconds = 5;

// Returns nothing for an error without a code of its own; HandleReadError then logs its text and
// reports kReadFailed.
std::optional<int32_t> SocketErrorCode(std::error_code error) {
    if (error == asio::error::connection_aborted) {
        return TcpConnection::kSocketAborted;
    }
    if (error == asio::error::connection_reset || error == asio::error::broken_pipe) {
        return TcpConnection::kSocketReset;
    }
    if (error == asio::error::timed_out) {
        return TcpConnection::kSocketTimedOut;
    }
    return std::nullopt;
}

} // namespace

struct TcpConnection::Client {
    asio::io_context Io;
    tcp::resolver Resolver{Io};
    tcp::socket Socket{Io};
    // Owns the bytes of the current write, since asio::buffer only refers to them. One frame is
    // enough because m_sending allows one write at a time.
    std::vector<uint8_t> FrameInFlight;
    bool IsShutDown = false;

    /// Runs one asynchronous operation to its end on this thread, so that a Shutdown posted meanwhile can abort it.
    template <class Result, class Start>
    Result Await(Start start) {
        std::error_code error;
        Result result{};
        start([&](std::error_code outcome, Result value) {
            error = outcome;
            result = std::move(value);
        });
        // Returns once the context has no work left, so the references captured above stay valid
        // for the handler. Without the restart, the next run would return at once.
        Io.run();
        Io.restart();
        // The operation may succeed just before a posted Shutdown runs, so the flag is tested as
        // well as the error.
        if (error || IsShutDown) {
            throw std::system_error(error);
        }
        return result;
    }
};

TcpConnection::TcpConnection(uint8_t handshakeSignature)
    : MessageGeneratorFunc(LogicMessageGenerator::createMessageFromType),
      HandshakeSignature(handshakeSignature),
      m_client(std::make_unique<Client>()) {}

TcpConnection::~TcpConnection() {
    ShutdownAndJoin();
}

// A failed lookup, connect or handshake throws inside and comes out as false.
bool TcpConnection::TryConnectToPort(const std::string& host, uint16_t port) {
    try {
        CreateNewTCPClient(host, port);
        m_connected = CompleteConnectionHandshake();
    } catch (const std::exception&) {
        m_connected = false;
    }
    return m_connected;
}

void TcpConnection::CreateNewTCPClient(const std::string& host, uint16_t port) {
    Client& client = *m_client;
    const auto endpoints = client.Await<tcp::resolver::results_type>([&](auto done) {
        client.Resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service, done);
    });
    client.Await<tcp::endpoint>([&](auto done) { asio::async_connect(client.Socket, endpoints, done); });
    // Turns off Nagle's algorithm, so small frames are not held back to be merged with later ones.
    client.Socket.set_option(tcp::no_delay(true));
    client.Socket.set_option(tcp::socket::linger(true, kLingerSeconds));
}

bool TcpConnection::CompleteConnectionHandshake() {
    Client& client = *m_client;
    const auto request = GetSendStream(LogicMessageRequestHandshake(), Encryptor);
    client.Await<size_t>([&](auto done) { asio::async_write(client.Socket, asio::buffer(request), done); });

    // Asking for more than one byte shows up a peer that speaks another protocol.
    std::array<uint8_t, 4> answer{};
    const auto count =
        client.Await<size_t>([&](auto done) { client.Socket.async_read_some(asio::buffer(answer), done); });
    // Two or more bytes fail even if the first one matches the signature.
    return count == 1 && answer[0] == HandshakeSignature;
}

void TcpConnection::Shutdown() {
    m_connected = false;
    // Asio sockets must not be used by two threads at once, so the closing is left to the thread
    // that runs the context.
    asio::post(m_client->Io, [this] {
        // Cleared a second time because TryConnectToPort may have stored true after the first
        // store.
        m_connected = false;
        m_client->IsShutDown = true;
        m_client->Resolver.cancel();
        std::error_code ignored;
        m_client->Socket.close(ignored);
    });
}

// Must not be called on the I/O thread, which cannot join itself. A second call, as from the base
// destructor after a subclass's, finds nothing to join.
void TcpConnection::ShutdownAndJoin() {
    Shutdown();
    if (m_ioThread.joinable()) {
        m_ioThread.join();
    }
}

void TcpConnection::SendMessage(const std::shared_ptr<const LogicMessage>& message) {
    if (!EnqueueMessage(message)) {
        StartSendingMessage(*message);
    }
}

/// Queues the message if a write is in flight; otherwise the caller now has the right to write.
bool TcpConnection::EnqueueMessage(const std::shared_ptr<const LogicMessage>& message) {
    // The test and the push share one lock with the empty check in FinishSendingMessage. Otherwise
    // a message could be queued just after that check and wait with no write to follow.
    const std::scoped_lock lock(m_sendLock);
    if (m_sending) {
        m_lstOutgoingMessages.push_back(message);
    }
    return std::exchange(m_sending, true);
}

// The caller must hold the right to write. A first message is packed on the sender's thread, a
// queued one on the thread that finished the write before it. Both early returns give the right
// back.
void TcpConnection::StartSendingMessage(const LogicMessage& message) {
    std::vector<uint8_t> frame;
    try {
        frame = GetSendStream(message, Encryptor);
    } catch (const std::exception& error) {
        LogicCallbacks::Instance->LogMessage(error.what());
        // Released before the report, so that a send made by the error handler is not queued
        // behind a write that never started.
        StopSending();
        HandleConnectionError(kSendFailed);
        return;
    }
    if (!IsConnected()) {
        StopSending();
        return;
    }
    asio::post(m_client->Io, [this, frame = std::move(frame)]() mutable {
        m_client->FrameInFlight = std::move(frame);
        // A failed write needs no report: the pending read ends too, and the next send finds the socket closed.
        asio::async_write(m_client->Socket, asio::buffer(m_client->FrameInFlight),
                          [this](std::error_code, size_t) { FinishSendingMessage(); });
    });
}

void TcpConnection::FinishSendingMessage() {
    std::unique_lock lock(m_sendLock);
    // While messages are waiting, m_sending stays true and the right to write passes straight to
    // the next one.
    if (m_lstOutgoingMessages.empty()) {
        m_sending = false;
        return;
    }
    const auto next = std::move(m_lstOutgoingMessages.front());
    m_lstOutgoingMessages.pop_front();
    // StartSendingMessage may call StopSending, which takes this same non-recursive mutex.
    lock.unlock();
    StartSendingMessage(*next);
}

void TcpConnection::StopSending() {
    const std::scoped_lock lock(m_sendLock);
    m_sending = false;
}

void TcpConnection::StartReceivingData() {
    if (!IsConnected()) {
        LogicCallbacks::Instance->LogError("Cannot start receiving data, socket closed");
        return;
    }
    // The first read is set up before the thread exists, so two threads never touch the socket
    // together.
    StartRead();
    m_ioThread = std::thread([this] {
        // Writes and the closing still need this thread after a failure has ended the reads.
        const auto work = asio::make_work_guard(m_client->Io);
        // Handlers run one at a time with the flag tested after each, so those still queued behind
        // a shutdown do not run.
        while (!m_client->IsShutDown) {
            m_client->Io.run_one();
        }
    });
}

void TcpConnection::StartRead() {
    const auto space = m_incoming.FreeSpace();
    m_client->Socket.async_read_some(
        asio::buffer(space.data(), space.size()),
        [this](std::error_code error, size_t count) { ReadMessageCallback(error, count); });
}

void TcpConnection::ReadMessageCallback(std::error_code error, size_t count) {
    if (error && error != asio::error::eof) {
        HandleReadError(error);
        return;
    }
    // The end of the stream arrives with a count of zero. So does a read into an empty FreeSpace,
    // which means that a buffer filled by an impossible frame also closes the connection.
    if (count == 0) {
        // An orderly close is no error. It is noticed at the next send, after the messages before it were handled.
        Shutdown();
        return;
    }
    try {
        m_incoming.OnBytesRead(count);
        // One read can bring several frames or only part of one. The next read starts after all
        // complete ones are handled, which keeps messages in order.
        while (auto body = m_incoming.CheckForCompleteMessage()) {
            ProcessIncomingMessageFromPendingMessageBuffer(std::move(*body));
        }
        StartRead();
    } catch (const std::exception& failure) {
        // 65,535 is the only 16-bit length above the limit, so the number in the log is exact.
        if (dynamic_cast<const FrameBuffer::TooLong*>(&failure)) {
            LogicCallbacks::Instance->LogError(fmt::format("Incoming message too long ({} bytes).", UINT16_MAX));
        }
        LogicCallbacks::Instance->LogMessage(
            fmt::format("TcpClientConnection.ReadMessageCallback - Generic Exception: {}", failure.what()));
        HandleConnectionError(kBadFrame);
    }
}

void TcpConnection::HandleReadError(std::error_code error) {
    const auto code = SocketErrorCode(error);
    if (!code) {
        LogicCallbacks::Instance->LogMessage(
            fmt::format("TcpClientConnection.ReadMessageCallback - IOException: {}", error.message()));
    }
    // Told before the socket counts as closed, since a send that finds it closed would report a close of its own.
    HandleConnectionError(code.value_or(kReadFailed));
    m_connected = false;
}

void TcpConnection::ProcessIncomingMessageFromPendingMessageBuffer(std::vector<uint8_t> body) {
    LogicCallbacks& host = *LogicCallbacks::Instance;
    std::optional<BinaryReader> reader;
    int32_t type = 0;
    try {
        if (Encryptor) {
            body = Encryptor->Decrypt(body);
        }
        // If deciphering throws, or the body is too short for a type, type stays 0 and the body is
        // rejected below like an unknown message.
        type = reader.emplace(body).ReadUInt16();
    } catch (const std::exception&) {
        host.LogError("Decrypt error");
    }

    std::shared_ptr<LogicMessage> message = type != 0 ? MessageGeneratorFunc(type) : nullptr;
    if (!message) {
        host.LogError(fmt::format("Invalid message type [{}] from connection [{}]", type, RemoteAddress()));
        OnMessageDecodeFailed();
        return;
    }
    try {
        // A failure here does not stop delivery unless an override of OnMessageUnpackageFailed
        // throws; that exception reaches ReadMessageCallback and is reported as kBadFrame.
        message->Unpackage(*reader);
    } catch (const std::exception& error) {
        OnMessageUnpackageFailed(error);
    }
    // Caught here because ReadMessageCallback would take a handler's exception for a bad frame and
    // stop reading.
    try {
        OnMessageReceived(std::move(message));
    } catch (const std::exception& error) {
        host.LogError(error.what());
    }
}

void TcpConnection::OnMessageUnpackageFailed(const std::exception& e) {
    LogicCallbacks::Instance->LogError(e.what());
}

std::string TcpConnection::RemoteAddress() const {
    std::error_code error;
    // The overload with an error code does not throw when the socket is already closed.
    const auto endpoint = m_client->Socket.remote_endpoint(error);
    return error ? "unknown" : endpoint.address().to_string();
}
