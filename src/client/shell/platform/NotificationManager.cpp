/*
 * Checks for push messaging, subscribes to its tokens and passes one on to the server. Callbacks
 * may come on another thread, so they touch only the locked TokenBox and never the manager itself.
 * SendDeviceTokenToServer can be called repeatedly: it does nothing until a token and a player are
 * there, and nothing more once it has sent.
 */
#include "client/shell/platform/NotificationManager.h"

#include "Logic/messages/AccountMessages.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/platform/PlatformServices.h"
#include "engine/scene/Log.h"

void NotificationManager::EnableNotifications() {
    using Status = PlatformServices::MessagingStatus;
    // The weak pointer keeps this callback from prolonging the service's life. If the service is
    // gone by the time the answer comes, there is no subscription, even when the status is
    // Available.
    const auto onChecked = [box = m_box, service = std::weak_ptr(PlatformServices::Current)](Status status) {
        engine::LogInfo("The check of push messaging has completed");
        if (const auto messaging = service.lock(); messaging && status == Status::Available) {
            messaging->SubscribeToTokens([box](const std::string& token) { box->OnTokenReceived(token); });
            engine::LogInfo("The token callback is set");
        } else if (status == Status::Unresolved) {
            engine::LogError("The dependencies of push messaging were not resolved: Unresolved");
        } else {
            engine::LogInfo("Push messaging is not available");
        }
    };

    engine::LogInfo("Calling NotificationManager.EnableNotifications");
    try {
        PlatformServices::Current->CheckMessagingDependencies(onChecked);
    } catch (const std::exception& error) {
        engine::LogWarning("NotificationManager.EnableNotifications ERROR: {}", error.what());
    }
}

void NotificationManager::SendDeviceTokenToServer() {
    if (tokenSent || !HasLocalPlayer()) {
        return;
    }
    LogicMessageUpdateDevicePushNotificationToken request;
    // The token is copied once, so the value tested is the value sent. While it is empty,
    // tokenSent stays false and a later call tries again; a token that arrives after the sending
    // is stored but not sent.
    request.token = m_box->Token();
    if (!request.token.empty()) {
        engine::LogInfo("Sending the push token to the server");
        SendToServer(std::move(request));
        tokenSent = true;
    }
}

void NotificationManager::TokenBox::OnTokenReceived(const std::string& token) {
    engine::LogInfo("Received a registration token");
    const std::scoped_lock lock(m_lock);
    m_token = token;
}

// Returns a copy, since a reference would be read outside the lock while a callback may be
// replacing the string.
std::string NotificationManager::TokenBox::Token() {
    const std::scoped_lock lock(m_lock);
    return m_token;
}
