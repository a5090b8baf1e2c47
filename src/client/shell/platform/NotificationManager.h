#pragma once

#include <memory>
#include <mutex>
#include <string>

/// Obtains the device's token for push notifications and tells the server of it, once a run.
class NotificationManager {
public:
    void EnableNotifications();
    /// Waits for both the token and the player.
    void SendDeviceTokenToServer();

private:
    /// Shared with the platform's callbacks, which may outlive this manager.
    struct TokenBox {
        void OnTokenReceived(const std::string& token);
        /// Empty until there is one to send.
        std::string Token();

    private:
        std::mutex m_lock;
        std::string m_token;
    };

    std::shared_ptr<TokenBox> m_box = std::make_shared<TokenBox>();
    bool tokenSent = false;
};
