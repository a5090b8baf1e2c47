/*
 * Animates one footer button towards its selected or deselected look. SetSelected only stores a
 * flag; Update reads it each frame and moves width, icon, glow and label a step closer, so a
 * change of mind halfway simply turns the motion round from where it is.
 */
#include "client/home/HomeUINavButton.h"

#include "client/home/HomeUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(HomeUINavButton, TextLabel, SelectionElement, Icon, GlowIcon, Selected_GlowIcon_Size,
                 Deselected_GlowIcon_Size);

namespace {

constexpr float kNavMoveSeconds = 0.12f;
constexpr float kNavFadeSeconds = 0.06f;
constexpr float kNavPositionSnap = 1.5f;
constexpr float kNavSizeSnap = 1.1f;
constexpr float kNavAlphaSnap = 0.01f;

// The width stands for both sides, as the same value is set for each. The velocity must be kept by
// the caller between frames, one for each icon.
void GlideSquare(engine::Node& icon, float size, float& velocity) {
    icon.SetSize(engine::Vec2(engine::Glide(icon.Width(), size, velocity, kNavMoveSeconds, kNavSizeSnap)));
}

} // namespace

void HomeUINavButton::OnCreated() {
    // The label stays enabled and is hidden by its alpha alone, which FadeLabel then reads back as
    // the current state of the fade.
    TextLabel->SetEnabled(true);
    TextLabel->SetAlpha(0);
}

void HomeUINavButton::Update() {
    float& width = SelectionElement->PreferredWidth;
    width = engine::Glide(width, m_selected ? HomeUI::SelectedTabWidth : HomeUI::DeselectedTabWidth, m_widthVelocity,
                          kNavMoveSeconds, kNavPositionSnap);
    MoveIcons();
    FadeLabel();
}

void HomeUINavButton::MoveIcons() {
    engine::Node& icon = Icon->GetNode();
    icon.SetY(engine::Glide(icon.Y(), m_selected ? Selected_Icon_Y : Deselected_Icon_Y, m_iconYVelocity,
                            kNavMoveSeconds, kNavPositionSnap));
    GlideSquare(icon, m_selected ? Selected_Icon_Size : Deselected_Icon_Size, m_iconSizeVelocity);
    if (GlowIcon) {
        // Copies the height the icon has just been given, so this must follow the icon's own move
        // or the glow would trail by a frame.
        GlowIcon->GetNode().SetY(icon.Y());
        GlideSquare(GlowIcon->GetNode(), m_selected ? Selected_GlowIcon_Size : Deselected_GlowIcon_Size,
                    m_glowSizeVelocity);
    }
}

void HomeUINavButton::FadeLabel() {
    const float alpha =
        engine::Glide(TextLabel->Color.a, m_selected ? 1.0f : 0.0f, m_alphaVelocity, kNavFadeSeconds, kNavAlphaSnap);
    TextLabel->SetAlpha(alpha);
    if (GlowIcon) {
        GlowIcon->SetAlpha(alpha);
        // The two pictures cross-fade: with the label and glow at 0.25, the plain icon is at 0.75.
        // Without a glow the plain icon keeps its alpha.
        Icon->SetAlpha(1 - alpha);
    }
}
