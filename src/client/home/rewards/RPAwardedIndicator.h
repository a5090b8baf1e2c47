#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class RPBar;

/// Counts up an award of research points and then sends it to the bar as icons. The bar holds the points back until
/// they land; whatever no icon carries is handed over directly.
class RPAwardedIndicator : public engine::Component {
public:
    /// Points a second.
    static constexpr float DisplayAnimateSpeed = 100;
    static constexpr int32_t RPPerIcon = 5;

    engine::Template RPAwardedElement;
    engine::Handle<engine::Text> Amount;
    engine::Handle<engine::Node> AnimationStart;
    engine::Handle<engine::CanvasGroup> Fader;
    int32_t RPToAward = 0;
    /// In real seconds.
    float Lifetime = 0;

protected:
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override { GiveBack(); }

private:
    void Fade();
    void ShowAmount();
    void HoldBack();
    void GiveBack();
    void ReleaseIcons();

    /// The bar that holds back the award while no icons carry it.
    engine::Handle<RPBar> m_targetBar;
    float m_amountDisplayed = 0;
    float m_fadeinT = 0;
    bool m_createdAnimatedElements = false;
};
