/*
 * Creates the shields and counts down their time. A shield from Raise sits on the topmost layer
 * and destroys itself when its time is up, while one from Beneath stays until its owner destroys
 * it. FadeAway stands apart from both and works on the screen it is given.
 */
#include "client/ui/aids/TapShield.h"

#include <algorithm>
#include <limits>

#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/UILayer.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TapShield);

void TapShield::Raise() {
    const auto shield = engine::Instantiate<TapShield>(UIAssets::TapShieldPrefab);
    GameUI::Instance->GetUILayer(UILayerType::UILayer_TopmostPersistent).AddObject(shield->GetNode());
}

engine::Handle<TapShield> TapShield::Beneath(engine::Node& screen, std::function<void()> onPress) {
    const auto shield = engine::Instantiate<TapShield>(UIAssets::TapShieldPrefab, screen.Parent());
    // Taking the screen's own index moves the screen up one, which leaves the shield directly
    // beneath it.
    shield->GetNode().SetSiblingIndex(screen.SiblingIndex());
    // Infinity stays infinite however much Update subtracts, so the countdown never ends.
    shield->m_secondsLeft = std::numeric_limits<float>::infinity();
    shield->m_onPress = std::move(onPress);
    return shield;
}

bool TapShield::FadeAway(engine::Node& screen) {
    if (const auto animator = screen.Get<engine::Animator>()) {
        // Its own clip would set the opacity back.
        animator->Stop();
    }
    auto& group = screen.GetOrAdd<engine::CanvasGroup>();
    // A frame of 0.03 seconds takes off 0.05, whatever the speed of game time.
    group.Alpha = std::max(0.0f, group.Alpha - engine::Time::UnscaledDelta() / FadeSeconds);
    for (const auto& model : screen.GetAllInChildren<RenderObjectOverUI>()) {
        model->SetAlpha(group.Alpha);
    }
    return group.Alpha <= 0;
}

void TapShield::OnPointerDown(const engine::Pointer&) {
    // A copy, because the callback may destroy this shield and m_onPress with it.
    if (const auto onPress = m_onPress) {
        onPress();
    }
}

void TapShield::OnScroll(const engine::Pointer& pointer) {
    OnPointerDown(pointer);
}

void TapShield::Update() {
    m_secondsLeft -= engine::Time::UnscaledDelta();
    if (m_secondsLeft <= 0) {
        DestroyNode();
    }
}
