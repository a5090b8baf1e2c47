/*
 * Gives one flying icon its start, its first target and its fade, and leaves the rest of the
 * flight to callbacks. Both ways to initialize store the start and then pick a scatter point
 * around it. While FlyIn moves the icon, the overrides pass movement, target and arrival on to
 * whichever callbacks are set.
 */
#include "client/home/rewards/UIAnimatedElement.h"

#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(UIAnimatedElement, FadeGroup);

namespace {

constexpr float kSwarmScatterSpeed = 2.2f;
constexpr float kSwarmMinSpeed = 1.1f;
constexpr float kSwarmMaxSpeed = 1.3f;
constexpr float kSwarmRadiusPixels = 40;
/// The share of the flight after which an icon fades.
constexpr float kSwarmFadeStart = 0.95f;

} // namespace

UIAnimatedElement::UIAnimatedElement() : FlyIn(kSwarmScatterSpeed, kSwarmMinSpeed, kSwarmMaxSpeed) {}

void UIAnimatedElement::Initialize(const engine::Node* startPos) {
    InitializeWithScreenPos((startPos ? startPos->WorldRect() : GameUI::Instance->GetSafeArea()).Center());
}

void UIAnimatedElement::InitializeWithScreenPos(engine::Vec2 screenPos) {
    ssStartPos = screenPos;
    FinishInit();
}

void UIAnimatedElement::FinishInit() {
    // A random point 40 from the start, so that icons with one start spread out in a ring.
    ssInitialTargetPosition = ssStartPos + engine::Rotate({0, kSwarmRadiusPixels}, engine::Random::Range(0, 360));
}

void UIAnimatedElement::OnMoving() {
    if (UpdateCallback) {
        UpdateCallback(*this);
    }
}

std::optional<engine::Vec2> UIAnimatedElement::FindTarget() {
    return GetTargetPosCallback ? GetTargetPosCallback(*this) : std::nullopt;
}

void UIAnimatedElement::OnFlown(float progress) {
    // Halfway through the fade, at a progress of 0.975, the alpha is 0.5.
    FadeGroup->Alpha = 1 - engine::InverseLerp(kSwarmFadeStart, 1, progress);
}

void UIAnimatedElement::OnArrived() {
    if (GoalReachedCallback) {
        GoalReachedCallback(*this);
    }
}
