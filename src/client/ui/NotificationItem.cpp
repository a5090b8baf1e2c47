/*
 * Lets a message rise to its target height, fades it out at the end of its lifetime, and then has
 * GameUI remove it.
 */
#include "client/ui/NotificationItem.h"

#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

namespace {

constexpr float kMessageRiseSeconds = 1.75f;
constexpr float kMessageFadeSeconds = 0.5f;

} // namespace

ENGINE_COMPONENT(NotificationItem, NotificationText, FadeGroup);

void NotificationItem::SetMessage(const std::string& message) {
    NotificationText->SetText(message);
    m_lifetimeCounter = lifetime;
}

void NotificationItem::Update() {
    const float deltaTime = engine::Time::UnscaledDelta();
    engine::Node& node = GetNode();
    // One that newer messages have pushed beyond the target stays there.
    if (node.Y() < GameUI::MessageTargetYPos) {
        node.SetY(engine::Glide(node.Y(), GameUI::MessageTargetYPos, m_velocity, kMessageRiseSeconds));
    }
    m_lifetimeCounter -= deltaTime;
    // The clamp keeps it opaque until the last half second; with 0.25 seconds left, alpha is 0.5.
    FadeGroup->Alpha = engine::Clamp01(m_lifetimeCounter / kMessageFadeSeconds);
    if (m_lifetimeCounter <= 0) {
        // Has to come last, as RemoveItem destroys this item's node.
        GameUI::Instance->RemoveItem(*this);
    }
}
