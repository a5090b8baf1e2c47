#pragma once

#include <memory>
#include <string>

/// The log of the connection and login code. It belongs to the main thread; the others queue their lines through
/// ClientApplication::ThreadSafeAddLog.
class ClientLog {
public:
    class ClientLogProvider {
    public:
        virtual ~ClientLogProvider() = default;
        virtual void log(const std::string& msg) = 0;
    };

    /// Lines are dropped while there is no provider.
    static void SetProvider(std::shared_ptr<ClientLogProvider> provider) { m_provider = std::move(provider); }

    static void logMessage(const std::string& msg) {
        if (m_provider) {
            m_provider->log(msg);
        }
    }

private:
    static inline std::shared_ptr<ClientLogProvider> m_provider;
};
