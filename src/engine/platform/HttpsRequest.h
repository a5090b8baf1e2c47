#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// One HTTPS GET on a thread of its own, which the main loop polls. The certificate is checked, and no other protocol
/// is spoken, even after a redirect. Destroying the request abandons it.
class HttpsRequest {
public:
    explicit HttpsRequest(std::string url, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                          size_t maxBytes = 64 * 1024);

    bool IsDone() const { return m_done; }
    /// Empty until the request is done, and after any failure: an error status, the time-out or a longer body.
    std::optional<std::string> Body() const { return IsDone() ? m_body : std::nullopt; }

private:
    std::optional<std::string> m_body;
    std::atomic<bool> m_done = false;
    // Last, so that it is joined while the rest still exists.
    std::jthread m_worker;
};

} // namespace engine
