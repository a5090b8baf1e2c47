#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Logic/math/LogicTime.h"

class LogicMessage;
struct NetworkSettings;

enum class ConnectionId : int64_t {};

/// The server's sockets and its main loop. It listens on the loopback address only, shakes hands, and turns frames into
/// requests. A connection that sends anything else, or before a login more than a login needs, is closed. Everything
/// happens on the thread that runs the loop.
///
/// Requests wait at their connection until a pass of the loop serves them: each connection in turn, one request at a
/// time, until the pass has worked for a few milliseconds. So a peer's backlog costs anyone else no more than one of
/// its requests in each turn. Between passes the loop reads, accepts and writes whatever is ready, and answers a
/// handshake as soon as it is read, so a stranger waits for one pass at most.
///
/// It holds no more connections than the limit of open files allows, and a stranger only for a few seconds. Strangers
/// hold at most half of those connections, accounts that have said nothing since they were made at most a quarter, and
/// sessions three quarters, past which a login makes one that is silent give way: so that however many come, a player
/// can still log in.
class Network {
public:
    /// Only the real-time loop reads it.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// Whom the loop works for. None of these calls is made from inside another, except the question.
    class Host {
    public:
        virtual ~Host() = default;

        /// A pass tells of the connections closed since the last, and then brings requests, in the order of each
        /// connection, between these two.
        virtual void BeginPass() = 0;
        virtual void OnClosed(ConnectionId connection) = 0;
        /// Whether the player on it has a part in a match that others play too. Only asked, even from inside the
        /// other calls.
        virtual bool IsInMatch(ConnectionId connection) = 0;
        /// When the request came in, which may be a while before the pass that serves it.
        virtual void OnRequest(ConnectionId connection, const LogicMessage& request, LogicTime::DateTime arrival) = 0;
        virtual void EndPass() = 0;
        virtual void Advance(std::chrono::milliseconds elapsed) = 0;
        /// The last chance to send something short.
        virtual void OnStopping() = 0;
    };

    struct PortInUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Raises the limit of open files that the process has as far as the system lets it, and returns it. None for no
    /// limit at all.
    static std::optional<int64_t> RaiseFileLimit();

    /// Port 0 takes any free one.
    Network(const NetworkSettings& settings, uint16_t port, Clock clock = std::chrono::steady_clock::now);
    ~Network();

    uint16_t Port() const;

    /// Throws if the message does not fit a frame.
    std::vector<uint8_t> Encode(const LogicMessage& message) const;
    /// These four do nothing for a connection that is gone or closed.
    void Send(ConnectionId connection, const std::vector<uint8_t>& frame);
    /// Once a player has logged in on it, the connection may send every request, not only those that come before, and
    /// stays open for as long as it is needed. One on which an account has just been made is on probation until it
    /// sends anything more: meanwhile it is closed once its silence lasts longer than that, or to make room for
    /// another. Where sessions hold three quarters of the files, another one gives way (see
    /// `Loop::MakeRoomForSession`).
    void Admit(ConnectionId connection, std::optional<std::chrono::milliseconds> probation = std::nullopt);
    /// What was sent before still arrives. The socket waits a while for the peer to hang up, unless it goes at once.
    void Close(ConnectionId connection, bool isAtOnce = false);
    /// A connection that has not logged in is closed a few seconds after it was accepted, or with this, once its frames
    /// come further apart than that.
    void KeepOpen(ConnectionId connection, std::chrono::milliseconds longestSilence);

    /// Serves in real time, until SIGTERM or SIGINT. Every pass serves what is ready, however long the last one took.
    void Run(Host& host);
    /// Time passes only by the milliseconds on each line of standard input, and each line is echoed once that is done.
    /// The clock is told first. The end of the input stops the server too.
    void RunStepped(Host& host, const std::function<void(std::chrono::milliseconds)>& advanceClock);

private:
    class Connection;
    struct Loop;

    std::unique_ptr<Loop> m_loop;
    const Clock m_clock;
};
