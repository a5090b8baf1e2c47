#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Picture;
}

/// A platform's game services and push messaging. This class itself is the desktop, which has neither. Callbacks may
/// come on any thread, and after their receiver is gone.
class PlatformServices {
public:
    struct User {
        std::string Id;
        std::string Name;
        /// Null until it has been loaded.
        const engine::Picture* Image = nullptr;
    };

    enum class MessagingStatus {
        Available,
        /// The platform has no such service.
        NotAvailable,
        /// It has one, which lacks something that it depends on.
        Unresolved,
    };

    static std::shared_ptr<PlatformServices> Current;

    virtual ~PlatformServices() = default;

    virtual void ActivateGameServices() {}
    virtual void Authenticate(const std::function<void(bool success)>& done) { done(false); }
    /// Empty while nobody is signed in.
    virtual std::optional<User> LocalUser() const { return std::nullopt; }
    virtual void SignOut() {}

    virtual void CheckMessagingDependencies(const std::function<void(MessagingStatus)>& done) {
        done(MessagingStatus::NotAvailable);
    }
    virtual void SubscribeToTokens(const std::function<void(const std::string& token)>& /*receive*/) {}
};

inline std::shared_ptr<PlatformServices> PlatformServices::Current = std::make_shared<PlatformServices>();
