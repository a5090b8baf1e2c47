#pragma once

#include <atomic>
#include <memory>

/// Signs in to the platform's game services, and has the server bind that identity to the account.
class GooglePlayServicesManager {
public:
    void Initialize();
    static bool IsLoggedIn();
    /// Unless the player asks for it, nothing happens after they have signed out.
    void StartAuthenticate(bool wasTriggeredByPlayer);
    /// Takes up the platform's answer on the main thread.
    void Update();
    void LogOut();

private:
    /// Shared with the platform's callback, which may outlive this manager.
    struct SignIn {
        std::atomic<bool> m_pendingAuthorize = false;
        std::atomic<bool> m_postProcessLogin = false;
    };

    void PostProcessLogin();
    void BindIdentityToAccount();

    std::shared_ptr<SignIn> m_signIn = std::make_shared<SignIn>();
    bool m_accountInfoSentToServer = false;
};
