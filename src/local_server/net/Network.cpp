#include "local_server/net/Network.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/read_until.hpp>
#include <asio/signal_set.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LogicMessageGenerator.h"
#include "Logic/messages/transport/Frames.h"
#include "Logic/messages/transport/NetworkSettings.h"

namespace {

using Tcp = asio::ip::tcp;

constexpr std::chrono::milliseconds kLoopInterval{10};
/// After the machine has slept, the matches go on from where they were.
constexpr std::chrono::milliseconds kLongestStep{1000};
/// A peer that lets this much pile up has stopped reading.
constexpr size_t kMaxUnsentBytes = size_t{16} << 20;

} // namespace

struct Network::Loop {
    explicit Loop(const NetworkSettings& settings)
        : Cipher(std::in_place, settings.Key, settings.IV), Handshake(settings.Handshake) {}

    void Start(Host& host);
    void Accept();

    asio::io_context Io{1};
    Tcp::acceptor Acceptor{Io};
    asio::signal_set Signals{Io, SIGTERM, SIGINT};
    const std::optional<LogicEncryption> Cipher;
    const uint8_t Handshake;
    Host* Owner = nullptr;
    std::map<ConnectionId, std::shared_ptr<Connection>> Connections;
    int64_t ConnectionsAccepted = 0;
};

/// One socket. Its pending operations keep it alive.
class Network::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Loop& loop, ConnectionId id, Tcp::socket socket) : m_loop(loop), m_id(id), m_socket(std::move(socket)) {}

    void Read() {
        const auto space = m_incoming.FreeSpace();
        m_socket.async_read_some(asio::buffer(space.data(), space.size()),
                                 [self = shared_from_this()](std::error_code error, size_t count) {
                                     if (error || count == 0) {
                                         self->Abort();
                                     } else {
                                         self->OnBytesRead(count);
                                     }
                                 });
    }

    void Send(const std::vector<uint8_t>& bytes) {
        m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
        if (m_unsent.size() > kMaxUnsentBytes) {
            Abort();
        } else if (m_inFlight.empty()) {
            Write();
        }
    }

    /// Only our direction ends. Closing a socket with unread input would reset it, and could cost the peer the message
    /// that says why.
    void Close() {
        if (std::exchange(m_isClosed, true)) {
            return;
        }
        asio::post(m_loop.Io, [&loop = m_loop, id = m_id] { loop.Owner->OnClosed(id); });
        if (m_inFlight.empty()) {
            Write();
        }
        m_loop.Connections.erase(m_id);
    }

private:
    void Abort() {
        std::error_code ignored;
        m_socket.close(ignored);
        m_unsent.clear();
        Close();
    }

    void OnBytesRead(size_t count) {
        if (!m_isClosed) {
            m_incoming.OnBytesRead(count);
        }
        while (const std::unique_ptr<LogicMessage> request = NextRequest()) {
            if (std::exchange(m_hasShakenHands, true)) {
                m_loop.Owner->OnRequest(m_id, *request);
            } else {
                Send({m_loop.Handshake});
            }
        }
        Read();
    }

    std::unique_ptr<LogicMessage> NextRequest() {
        try {
            const auto body = m_isClosed ? std::nullopt : m_incoming.CheckForCompleteMessage();
            return body ? Decode(m_loop.Cipher->Decrypt(*body)) : nullptr;
        } catch (const std::exception& error) {
            LogicCallbacks::Instance->LogErrorFormat("Closing a connection that sent bad bytes: {}", error.what());
            Abort();
            return nullptr;
        }
    }

    std::unique_ptr<LogicMessage> Decode(const std::vector<uint8_t>& plain) const {
        BinaryReader reader(plain);
        const int32_t type = reader.ReadUInt16();
        std::unique_ptr<LogicMessage> message = LogicMessageGenerator::createMessageFromType(type);
        const bool isRequest =
            dynamic_cast<ClientToServerMessage*>(message.get()) || type == LogicMessageRequestCsv::kType;
        if (!isRequest || m_hasShakenHands == (type == LogicMessageRequestHandshake::kType)) {
            throw std::runtime_error(fmt::format("unexpected message type {}", type));
        }
        message->Unpackage(reader);
        return message;
    }

    void Write() {
        m_inFlight = std::exchange(m_unsent, {});
        if (!m_inFlight.empty()) {
            // A failed write needs no report: the pending read meets the same failure.
            asio::async_write(m_socket, asio::buffer(m_inFlight),
                              [self = shared_from_this()](std::error_code, size_t) { self->Write(); });
        } else if (m_isClosed) {
            std::error_code ignored;
            m_socket.shutdown(Tcp::socket::shutdown_send, ignored);
        }
    }

    Loop& m_loop;
    const ConnectionId m_id;
    Tcp::socket m_socket;
    FrameBuffer m_incoming;
    std::vector<uint8_t> m_inFlight;
    std::vector<uint8_t> m_unsent;
    bool m_hasShakenHands = false;
    bool m_isClosed = false;
};

void Network::Loop::Start(Host& host) {
    Owner = &host;
    Signals.async_wait([this](std::error_code, int) {
        Owner->OnStopping();
        Io.stop();
    });
    Accept();
}

void Network::Loop::Accept() {
    Acceptor.async_accept([this](std::error_code error, Tcp::socket socket) {
        if (!error) {
            socket.set_option(Tcp::no_delay(true), error);
            const ConnectionId id{++ConnectionsAccepted};
            Connections[id] = std::make_shared<Connection>(*this, id, std::move(socket));
            Connections[id]->Read();
        }
        Accept();
    });
}

Network::Network(const NetworkSettings& settings, uint16_t port, Clock clock)
    : m_loop(std::make_unique<Loop>(settings)), m_clock(std::move(clock)) {
    try {
        m_loop->Acceptor = Tcp::acceptor(m_loop->Io, {asio::ip::address_v4::loopback(), port});
    } catch (const std::system_error& error) {
        if (error.code() == asio::error::address_in_use) {
            throw PortInUse(fmt::format("Port {} is in use, perhaps by another server", port));
        }
        throw;
    }
}

Network::~Network() = default;

uint16_t Network::Port() const {
    return m_loop->Acceptor.local_endpoint().port();
}

std::vector<uint8_t> Network::Encode(const LogicMessage& message) const {
    return GetSendStream(message, m_loop->Cipher);
}

void Network::Send(ConnectionId connection, const std::vector<uint8_t>& frame) {
    if (const auto found = m_loop->Connections.find(connection); found != m_loop->Connections.end()) {
        found->second->Send(frame);
    }
}

void Network::Close(ConnectionId connection) {
    if (const auto found = m_loop->Connections.find(connection); found != m_loop->Connections.end()) {
        found->second->Close();
    }
}

void Network::Run(Host& host) {
    m_loop->Start(host);
    asio::io_context& io = m_loop->Io;
    auto last = m_clock();
    while (true) {
        // After a pass longer than the interval, waiting until its end would serve nothing at all.
        io.poll();
        io.run_for(std::max(last + kLoopInterval - m_clock(), std::chrono::steady_clock::duration::zero()));
        if (io.stopped()) {
            return;
        }
        const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(m_clock() - last);
        last += elapsed;
        host.Advance(std::min(elapsed, kLongestStep));
    }
}

void Network::RunStepped(Host& host, const std::function<void(std::chrono::milliseconds)>& advanceClock) {
    m_loop->Start(host);
    asio::io_context& io = m_loop->Io;
    asio::posix::stream_descriptor input(io, dup(STDIN_FILENO));
    std::string text;
    while (true) {
        std::optional<size_t> lineLength;
        asio::async_read_until(input, asio::dynamic_buffer(text), '\n',
                               [&](std::error_code error, size_t length) { lineLength = error ? 0 : length; });
        while (!lineLength && io.run_one()) {
        }
        if (lineLength.value_or(0) == 0) {
            return;
        }
        const std::chrono::milliseconds step{std::max(std::stoll(text), 0LL)};
        text.erase(0, *lineLength);

        io.poll();
        advanceClock(step);
        host.Advance(step);
        io.poll();
        fmt::print("{}\n", step.count());
        std::fflush(stdout);
    }
}
