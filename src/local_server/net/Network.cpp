#include "local_server/net/Network.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <set>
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
#include <sys/resource.h>
#include <unistd.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/LogicMessageGenerator.h"
#include "Logic/messages/transport/Frames.h"
#include "Logic/messages/transport/NetworkSettings.h"

namespace {

using Tcp = asio::ip::tcp;

constexpr std::chrono::milliseconds kLoopInterval{10};
/// After the machine has slept, the matches go on from where they were.
constexpr std::chrono::milliseconds kLongestStep{1000};
/// A pass starts no further request once it has worked this long, so that a stranger who comes meanwhile waits for
/// little more than that, and what the pass writes is committed at least that often.
constexpr std::chrono::milliseconds kLongestPass{8};
/// A connection is read no further while this much of what it sent waits to be served. Much more than a client sends
/// at once, so that what arrives is timed when it comes.
constexpr size_t kMostWaitingRequestBytes = size_t{8} << 10;
/// Taking each frame out of the buffer moves what follows it, so the buffer is filled a little at a time.
constexpr size_t kMostReadAtOnce = size_t{8} << 10;
/// A peer that lets this much of our output wait, in flight or not, has stopped reading. A client reads all the time,
/// and the most that it asks for at once is all the tables, 29 KB, or a replay: a few kilobytes and the commands of a
/// match. The sockets of the system hold that much for it before anything waits here at all.
constexpr size_t kMaxUnsentBytes = size_t{1} << 20;
/// What a frame that waits costs beyond its bytes, so that the limit also holds for many small ones.
constexpr size_t kCostOfAFrame = 64;
/// What a client says before it has logged in. Anything else from a stranger is not read at all, since decoding some
/// requests costs the server far more than sending them costs the stranger.
constexpr std::array kBeforeLogin{
    LogicMessageRequestHandshake::kType,
    LogicMessageKeepAlive::kType,
    LogicMessageClientRequestsDisconnect::kType,
    LogicMessageRequestLogin::kType,
    LogicMessageRequestNewAccount::kType,
    LogicMessageTestServerCompatibility::kType,
    LogicMessageRequestCsv::kType,
    LogicMessageLinkToDeviceWithCode::kType,
    LogicMessageRequestNewLinkCode::kType,
};
/// A client asks to log in as soon as it has shaken hands.
constexpr std::chrono::milliseconds kTimeToLogIn{10'000};
/// After we have closed our direction, the peer's unread input is dropped if it has not closed its own by then.
constexpr std::chrono::milliseconds kTimeToHangUp{10'000};
/// The store, the standard streams and the loop's own descriptors, with room to spare.
constexpr int64_t kFilesOfItsOwn = 32;
/// After an accept fails, as it does while every file is in use, so that trying again does not take a whole core.
constexpr std::chrono::milliseconds kAcceptPause{100};
/// A client sends a keep-alive after 20 seconds without a word, and a turn check each turn of a match, with a few
/// seconds more on a busy machine.
constexpr std::chrono::milliseconds kLongestSilenceOfATalker{30'000};
/// What a session says after its login before it counts as talking: one request alone, such as a keep-alive sent
/// right after an account was made, shows nobody there.
constexpr int kWordsOfATalker = 2;
/// What the client shows as "you were away for a while".
constexpr int32_t kAwayReason = 2;

int64_t ConnectionsThatFilesAllow() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY ||
        files.rlim_cur > static_cast<rlim_t>(std::numeric_limits<int64_t>::max())) {
        return std::numeric_limits<int64_t>::max();
    }
    return std::max<int64_t>(static_cast<int64_t>(files.rlim_cur) - kFilesOfItsOwn, 0);
}

std::vector<uint8_t> NoticeOfAbsence(const std::optional<LogicEncryption>& cipher) {
    LogicMessageDisconnectForReason notice;
    notice.reason = kAwayReason;
    return GetSendStream(notice, cipher);
}

} // namespace

struct Network::Loop {
    Loop(const NetworkSettings& settings, Clock clock)
        : Cipher(std::in_place, settings.Key, settings.IV),
          Handshake(settings.Handshake),
          WorkClock(std::move(clock)) {}

    void Start(Host& host);
    void Accept();
    /// Where sessions hold as many files as they may, the newest of those that are silent now and in no match gives
    /// way to the one that comes, with the notice that it was away. Only those that were there before it knocked: of
    /// players who come at once, none makes the other give way.
    void MakeRoomForSession(ConnectionId newcomer);
    bool HasWork() const { return !Waiting.empty() || !Closed.empty(); }
    /// Tells the host of the connections closed, and serves those that have requests waiting, in turn, for one pass.
    void Serve();
    /// Reads, accepts and writes whatever is ready, and then serves, until nothing waits.
    void ServeAll();
    /// Lets the loop's own time pass: closes the connections whose time is up, and accepts again after a pause.
    void Pass(std::chrono::milliseconds elapsed);

    asio::io_context Io{1};
    Tcp::acceptor Acceptor{Io};
    asio::signal_set Signals{Io, SIGTERM, SIGINT};
    const std::optional<LogicEncryption> Cipher;
    const uint8_t Handshake;
    const Clock WorkClock;
    Host* Owner = nullptr;
    /// Every socket that is still open, including those that we have closed our direction of.
    std::map<ConnectionId, std::shared_ptr<Connection>> Connections;
    /// Those of them that nobody has logged in on, oldest first.
    std::set<ConnectionId> Strangers;
    /// Those on which a player has made his account and said nothing since, oldest first.
    std::set<ConnectionId> NewAccounts;
    /// Those that have requests waiting, in the order in which they are served.
    std::deque<std::shared_ptr<Connection>> Waiting;
    /// Those closed since, whose host has yet to hear of it. A pass tells it first, so that many leaving at once
    /// wait for the disk together.
    std::deque<ConnectionId> Closed;
    int64_t ConnectionsAccepted = 0;
    const int64_t MostConnections = ConnectionsThatFilesAllow();
    /// The rest is kept for logins, so that however many strangers come, a player still gets in.
    const int64_t MostStrangers = MostConnections - MostConnections / 2;
    /// Making an account needs no secret, so these have a share of their own, apart from the strangers' and the
    /// players'.
    const int64_t MostNewAccounts = MostConnections / 4;
    /// Those who have logged in or made an account leave the rest to strangers, so that a player can always come in
    /// and log in, and make room then.
    const int64_t MostSessions = MostConnections - MostConnections / 4;
    const std::vector<uint8_t> AbsenceNotice = NoticeOfAbsence(Cipher);
    std::chrono::milliseconds Now{};
    std::optional<std::chrono::milliseconds> AcceptAgainAt;
};

/// One socket. Its pending operations keep it alive.
class Network::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Loop& loop, ConnectionId id, Tcp::socket socket)
        : m_loop(loop), m_id(id), m_socket(std::move(socket)), m_deadline(loop.Now + kTimeToLogIn) {}

    bool IsClosed() const { return m_isClosed; }
    bool HasRequests() const { return !m_requests.empty() || m_badBytes; }
    /// Leaves the loop's queue of those that have requests waiting.
    void Unqueue() { m_isQueued = false; }
    bool IsOverdue() const { return m_deadline && *m_deadline <= m_loop.Now; }
    bool IsSession() const { return m_isAdmitted && !m_isClosed; }
    bool WasAdmittedBefore(ConnectionId accepted) const { return m_acceptedBeforeAdmission < accepted; }
    /// Whether it has said two things or more since its login, the last of them lately: counted as they come, since a
    /// session whose requests wait for their turn is not silent.
    bool KeepsTalking() const {
        return m_wordsSinceAdmitted >= kWordsOfATalker && m_loop.Now - m_lastHeard <= kLongestSilenceOfATalker;
    }

    void Admit(std::optional<std::chrono::milliseconds> probation) {
        m_isAdmitted = true;
        m_acceptedBeforeAdmission = ConnectionId{m_loop.ConnectionsAccepted};
        // What came after the login has been said since, though its turn is still to come.
        if (!m_requests.empty()) {
            m_wordsSinceAdmitted += static_cast<int>(m_requests.size());
            m_lastHeard = m_loop.Now;
        }
        m_loop.Strangers.erase(m_id);
        m_longestSilence = probation;
        m_deadline = probation ? std::optional(m_loop.Now + *probation) : std::nullopt;
        if (probation) {
            m_loop.NewAccounts.insert(m_id);
        }
    }

    void KeepOpen(std::chrono::milliseconds longestSilence) {
        m_longestSilence = longestSilence;
        m_deadline = m_loop.Now + longestSilence;
    }

    void Read() {
        const auto space = m_incoming.FreeSpace().first(std::min(m_incoming.FreeSpace().size(), kMostReadAtOnce));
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
        if (m_isClosed) {
            return;
        }
        m_waitingBytes += bytes.size() + kCostOfAFrame;
        if (m_waitingBytes > kMaxUnsentBytes) {
            Abort();
            return;
        }
        m_unsent.push_back(bytes);
        if (m_inFlight.empty()) {
            Write();
        }
    }

    /// Only our direction ends. Closing a socket with unread input would reset it, and could cost the peer the message
    /// that says why. So the socket waits for the peer to hang up, unless it goes at once, as soon as what was sent
    /// before has left, or at the next pass if that cannot leave.
    void Close(bool isAtOnce) {
        if (isAtOnce) {
            m_isDropped = true;
            m_deadline = m_loop.Now;
        }
        if (std::exchange(m_isClosed, true)) {
            return;
        }
        m_loop.Closed.push_back(m_id);
        if (!isAtOnce) {
            m_deadline = m_loop.Now + kTimeToHangUp;
        }
        if (m_inFlight.empty()) {
            Write();
        }
    }

    /// Its pending operations keep it alive meanwhile.
    void Abort() {
        std::error_code ignored;
        m_socket.close(ignored);
        m_unsent.clear();
        Close(false);
        m_loop.Strangers.erase(m_id);
        m_loop.NewAccounts.erase(m_id);
        m_loop.Connections.erase(m_id);
    }

    /// The oldest request, in a pass. Bad bytes close the connection once everything before them has been served.
    void ServeOne() {
        if (m_isClosed) {
            // What it sends from now on is read only to see it hang up.
            m_requests.clear();
            m_requestBytes = 0;
            ReadAgain();
            return;
        }
        if (m_requests.empty()) {
            CloseForBadBytes(std::runtime_error(*m_badBytes));
            return;
        }
        const Request request = std::move(m_requests.front());
        m_requests.pop_front();
        m_requestBytes -= request.Body.size();
        std::unique_ptr<LogicMessage> message;
        try {
            message = Decode(m_loop.Cipher->Decrypt(request.Body));
        } catch (const std::exception& error) {
            CloseForBadBytes(error);
            return;
        }
        OnHeard();
        m_loop.Owner->OnRequest(m_id, *message, request.Arrival);
        if (m_requestBytes < kMostWaitingRequestBytes && !m_badBytes) {
            ReadAgain();
        }
    }

private:
    struct Request {
        std::vector<uint8_t> Body;
        LogicTime::DateTime Arrival;
    };

    /// Only the handshake is answered at once: everything else waits for a pass, in its turn.
    void OnBytesRead(size_t count) {
        if (m_isClosed) {
            Read();
            return;
        }
        m_incoming.OnBytesRead(count);
        const LogicTime::DateTime arrival = LogicTime::GetTimeNow();
        try {
            for (auto body = m_incoming.CheckForCompleteMessage(); body; body = m_incoming.CheckForCompleteMessage()) {
                if (m_hasShakenHands) {
                    m_requestBytes += body->size();
                    m_requests.push_back({std::move(*body), arrival});
                    // Its turn may come later, but the peer has not been silent.
                    if (m_longestSilence) {
                        m_deadline = m_loop.Now + *m_longestSilence;
                    }
                    if (m_isAdmitted) {
                        ++m_wordsSinceAdmitted;
                        m_lastHeard = m_loop.Now;
                    }
                } else {
                    Decode(m_loop.Cipher->Decrypt(*body));
                    m_hasShakenHands = true;
                    OnHeard();
                    Send({m_loop.Handshake});
                }
            }
        } catch (const std::exception& error) {
            if (m_requests.empty()) {
                CloseForBadBytes(error);
                return;
            }
            m_badBytes = error.what();
        }
        if (HasRequests() && !std::exchange(m_isQueued, true)) {
            m_loop.Waiting.push_back(shared_from_this());
        }
        if (m_requestBytes < kMostWaitingRequestBytes && !m_badBytes) {
            Read();
        } else {
            m_isReadPaused = true;
        }
    }

    void ReadAgain() {
        if (std::exchange(m_isReadPaused, false)) {
            Read();
        }
    }

    void OnHeard() {
        // A new player who says anything at all is on his way through the first level.
        if (m_loop.NewAccounts.erase(m_id) > 0) {
            m_longestSilence.reset();
            m_deadline.reset();
        }
        if (m_longestSilence) {
            m_deadline = m_loop.Now + *m_longestSilence;
        }
    }

    /// Abandons what waits, which is not worth serving.
    void CloseForBadBytes(const std::exception& error) {
        LogicCallbacks::Instance->LogErrorFormat("Closing a connection that sent bad bytes: {}", error.what());
        m_requests.clear();
        m_badBytes.reset();
        Abort();
    }

    std::unique_ptr<LogicMessage> Decode(const std::vector<uint8_t>& plain) const {
        BinaryReader reader(plain);
        const int32_t type = reader.ReadUInt16();
        std::unique_ptr<LogicMessage> message = LogicMessageGenerator::createMessageFromType(type);
        const bool isRequest =
            dynamic_cast<ClientToServerMessage*>(message.get()) || type == LogicMessageRequestCsv::kType;
        const bool isInTurn = m_hasShakenHands != (type == LogicMessageRequestHandshake::kType) &&
                              (m_isAdmitted || std::ranges::count(kBeforeLogin, type) > 0);
        if (!isRequest || !isInTurn) {
            throw std::runtime_error(fmt::format("unexpected message type {}", type));
        }
        message->Unpackage(reader);
        return message;
    }

    /// Each frame is kept as it came, so that what waits costs no more than the bytes themselves.
    void Write() {
        for (const std::vector<uint8_t>& frame : m_inFlight) {
            m_waitingBytes -= frame.size() + kCostOfAFrame;
        }
        m_inFlight = std::exchange(m_unsent, {});
        if (!m_inFlight.empty()) {
            std::vector<asio::const_buffer> buffers;
            buffers.reserve(m_inFlight.size());
            for (const std::vector<uint8_t>& frame : m_inFlight) {
                buffers.push_back(asio::buffer(frame));
            }
            // A failed write needs no report: the pending read meets the same failure.
            asio::async_write(m_socket, buffers,
                              [self = shared_from_this()](std::error_code, size_t) { self->Write(); });
        } else if (m_isClosed) {
            std::error_code ignored;
            m_socket.shutdown(Tcp::socket::shutdown_send, ignored);
            if (m_isDropped && m_socket.is_open()) {
                Abort();
            }
        }
    }

    Loop& m_loop;
    const ConnectionId m_id;
    Tcp::socket m_socket;
    FrameBuffer m_incoming;
    std::deque<Request> m_requests;
    size_t m_requestBytes = 0;
    /// What was wrong with what came after the requests that wait.
    std::optional<std::string> m_badBytes;
    bool m_isReadPaused = false;
    bool m_isQueued = false;
    std::vector<std::vector<uint8_t>> m_inFlight;
    std::vector<std::vector<uint8_t>> m_unsent;
    /// Of both, with the cost of each frame.
    size_t m_waitingBytes = 0;
    bool m_hasShakenHands = false;
    bool m_isAdmitted = false;
    bool m_isClosed = false;
    bool m_isDropped = false;
    /// The newest connection at the time of the login.
    ConnectionId m_acceptedBeforeAdmission{};
    int m_wordsSinceAdmitted = 0;
    /// In the loop's time.
    std::chrono::milliseconds m_lastHeard{};
    /// In the loop's time. None for a connection that may stay open for good.
    std::optional<std::chrono::milliseconds> m_deadline;
    std::optional<std::chrono::milliseconds> m_longestSilence;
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
        if (error) {
            AcceptAgainAt = Now + kAcceptPause;
            return;
        }
        // The newcomer is a stranger too. Where there is no room for one, the oldest stranger gives way to it, or
        // else the newest of the accounts that have said nothing since they were made.
        const bool isFull = std::ssize(Connections) >= MostConnections;
        if ((std::ssize(Strangers) >= MostStrangers || isFull) && !Strangers.empty()) {
            const std::shared_ptr<Connection> oldest = Connections.at(*Strangers.begin());
            oldest->Abort();
        } else if (isFull && !NewAccounts.empty()) {
            const std::shared_ptr<Connection> newest = Connections.at(*NewAccounts.rbegin());
            newest->Abort();
        }
        // One over the limit is closed at once, so that the peer learns it rather than waiting unheard.
        if (std::ssize(Connections) < MostConnections && std::ssize(Strangers) < MostStrangers) {
            socket.set_option(Tcp::no_delay(true), error);
            const ConnectionId id{++ConnectionsAccepted};
            Connections[id] = std::make_shared<Connection>(*this, id, std::move(socket));
            Strangers.insert(id);
            Connections[id]->Read();
        }
        Accept();
    });
}

void Network::Loop::MakeRoomForSession(ConnectionId newcomer) {
    if (std::ssize(Connections) - std::ssize(Strangers) < MostSessions) {
        return;
    }
    for (auto it = Connections.rbegin(); it != Connections.rend(); ++it) {
        const auto& [id, connection] = *it;
        if (id != newcomer && connection->IsSession() && connection->WasAdmittedBefore(newcomer) &&
            !connection->KeepsTalking() && !Owner->IsInMatch(id)) {
            // Going at once ends the map's hold on it.
            const std::shared_ptr<Connection> keep = connection;
            keep->Send(AbsenceNotice);
            keep->Close(true);
            return;
        }
    }
}

void Network::Loop::Serve() {
    const auto end = WorkClock() + kLongestPass;
    Owner->BeginPass();
    for (; !Closed.empty() && WorkClock() < end; Closed.pop_front()) {
        Owner->OnClosed(Closed.front());
    }
    while (Closed.empty() && !Waiting.empty() && WorkClock() < end) {
        const std::shared_ptr<Connection> connection = std::move(Waiting.front());
        Waiting.pop_front();
        connection->ServeOne();
        if (connection->HasRequests() && !connection->IsClosed()) {
            Waiting.push_back(connection);
        } else {
            connection->Unqueue();
        }
    }
    Owner->EndPass();
}

void Network::Loop::ServeAll() {
    for (Io.poll(); HasWork() && !Io.stopped(); Io.poll()) {
        Serve();
    }
}

void Network::Loop::Pass(std::chrono::milliseconds elapsed) {
    Now += elapsed;
    std::vector<std::shared_ptr<Connection>> overdue;
    for (const auto& [id, connection] : Connections) {
        if (connection->IsOverdue()) {
            overdue.push_back(connection);
        }
    }
    for (const std::shared_ptr<Connection>& connection : overdue) {
        connection->Abort();
    }
    if (AcceptAgainAt && *AcceptAgainAt <= Now) {
        AcceptAgainAt.reset();
        Accept();
    }
}

std::optional<int64_t> Network::RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        // Where the system allows less than the hard limit says, the limit stays as it was.
        setrlimit(RLIMIT_NOFILE, &files);
    }
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY ||
        files.rlim_cur > static_cast<rlim_t>(std::numeric_limits<int64_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int64_t>(files.rlim_cur);
}

Network::Network(const NetworkSettings& settings, uint16_t port, Clock clock)
    : m_loop(std::make_unique<Loop>(settings, clock)), m_clock(std::move(clock)) {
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

void Network::KeepOpen(ConnectionId connection, std::chrono::milliseconds longestSilence) {
    if (const auto found = m_loop->Connections.find(connection);
        found != m_loop->Connections.end() && !found->second->IsClosed()) {
        found->second->KeepOpen(longestSilence);
    }
}

void Network::Send(ConnectionId connection, const std::vector<uint8_t>& frame) {
    if (const auto found = m_loop->Connections.find(connection); found != m_loop->Connections.end()) {
        // Sending too much ends the connection, and with it the map's hold on it.
        const std::shared_ptr<Connection> keep = found->second;
        keep->Send(frame);
    }
}

void Network::Admit(ConnectionId connection, std::optional<std::chrono::milliseconds> probation) {
    const auto found = m_loop->Connections.find(connection);
    if (found == m_loop->Connections.end() || found->second->IsClosed()) {
        return;
    }
    // Those who came before a crowd of them are the likelier to be people, so the newest of them gives way.
    std::set<ConnectionId>& newAccounts = m_loop->NewAccounts;
    if (probation && std::ssize(newAccounts) >= m_loop->MostNewAccounts && !newAccounts.empty()) {
        const std::shared_ptr<Connection> newest = m_loop->Connections.at(*newAccounts.rbegin());
        newest->Abort();
    }
    found->second->Admit(probation);
    m_loop->MakeRoomForSession(connection);
}

void Network::Close(ConnectionId connection, bool isAtOnce) {
    if (const auto found = m_loop->Connections.find(connection); found != m_loop->Connections.end()) {
        // Going at once ends the map's hold on it.
        const std::shared_ptr<Connection> keep = found->second;
        keep->Close(isAtOnce);
    }
}

void Network::Run(Host& host) {
    m_loop->Start(host);
    asio::io_context& io = m_loop->Io;
    auto last = m_clock();
    while (true) {
        // Whatever the sockets have ready comes before a pass of requests, so that a pass is all that anyone waits
        // for, however many there are. After a pass longer than the interval, waiting until its end would serve
        // nothing at all.
        io.poll();
        if (io.stopped()) {
            return;
        }
        bool isIdle = false;
        if (m_loop->HasWork()) {
            m_loop->Serve();
        } else {
            const auto wait = [&] {
                return std::max(last + kLoopInterval - m_clock(), std::chrono::steady_clock::duration::zero());
            };
            while (!m_loop->HasWork() && io.run_one_for(wait()) > 0) {
            }
            isIdle = !m_loop->HasWork();
        }
        if (io.stopped()) {
            return;
        }
        const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(m_clock() - last);
        if (isIdle || elapsed >= kLoopInterval) {
            last += elapsed;
            m_loop->Pass(elapsed);
            host.Advance(std::min(elapsed, kLongestStep));
        }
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
        for (m_loop->ServeAll(); !lineLength && io.run_one(); m_loop->ServeAll()) {
        }
        if (lineLength.value_or(0) == 0) {
            return;
        }
        const std::chrono::milliseconds step{std::max(std::stoll(text), 0LL)};
        text.erase(0, *lineLength);

        m_loop->ServeAll();
        advanceClock(step);
        m_loop->Pass(step);
        host.Advance(step);
        m_loop->ServeAll();
        // Whoever steps the clock reads this; without them, the end of the input stops the server.
        std::fputs(fmt::format("{}\n", step.count()).c_str(), stdout);
        std::fflush(stdout);
    }
}
