#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class LayoutElement;
class Text;
} // namespace engine

/// One button of the footer. Selected, it widens, and its icon rises and lights up above its label.
class HomeUINavButton : public engine::Component {
public:
    static constexpr float Selected_Icon_Y = 44;
    static constexpr float Deselected_Icon_Y = 0;
    static constexpr float Selected_Icon_Size = 75;
    static constexpr float Deselected_Icon_Size = 50;

    engine::Handle<engine::Text> TextLabel;
    engine::Handle<engine::LayoutElement> SelectionElement;
    engine::Handle<engine::Image> Icon;
    /// May be left out.
    engine::Handle<engine::Image> GlowIcon;
    float Selected_GlowIcon_Size = 130;
    float Deselected_GlowIcon_Size = 88;

    void SetSelected(bool selected) { m_selected = selected; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    void MoveIcons();
    void FadeLabel();

    bool m_selected = false;
    float m_widthVelocity = 0;
    float m_iconYVelocity = 0;
    float m_iconSizeVelocity = 0;
    float m_glowSizeVelocity = 0;
    float m_alphaVelocity = 0;
};
