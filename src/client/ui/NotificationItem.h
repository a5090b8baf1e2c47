#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

/// A short message that drifts up the screen, fades, and removes itself.
class NotificationItem : public engine::Component {
public:
    static constexpr float lifetime = 7;

    engine::Handle<engine::Text> NotificationText;
    engine::Handle<engine::CanvasGroup> FadeGroup;

    void SetMessage(const std::string& message);

protected:
    void Update() override;

private:
    float m_lifetimeCounter = lifetime;
    /// Upward, in units a second.
    float m_velocity = 200;
};
