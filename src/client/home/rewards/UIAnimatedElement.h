#pragma once

#include <functional>

#include "client/home/rewards/FlyIn.h"

namespace engine {
class CanvasGroup;
}

class RPBar;

/// One of a swarm of credits, crystals or research points. It outlives the screen that it flies to, so its callbacks
/// must expect that screen to be gone.
class UIAnimatedElement : public FlyIn {
public:
    using Callback = std::function<void(UIAnimatedElement&)>;

    Callback UpdateCallback;
    Callback GoalReachedCallback;
    /// Gives nothing while there is no target.
    std::function<std::optional<engine::Vec2>(UIAnimatedElement&)> GetTargetPosCallback;
    /// The bar that is holding back this icon's research points.
    engine::Handle<RPBar> TargetRPBar;
    engine::Handle<engine::CanvasGroup> FadeGroup;

    UIAnimatedElement();

    /// Starts on the middle of the element, or with null on that of the safe area.
    void Initialize(const engine::Node* startPos);
    void InitializeWithScreenPos(engine::Vec2 screenPos);

protected:
    void OnMoving() override;
    std::optional<engine::Vec2> FindTarget() override;
    void OnFlown(float progress) override;
    void OnArrived() override;

private:
    void FinishInit();
};
