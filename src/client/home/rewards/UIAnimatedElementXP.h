#pragma once

#include <vector>

#include "client/home/rewards/FlyIn.h"

namespace engine {
class Image;
}

/// Carries gained experience to the bar in the header. Its creator sets its two starting points.
class UIAnimatedElementXP : public FlyIn {
public:
    engine::Handle<engine::Image> ColorWithXP;
    std::vector<engine::Handle<engine::Node>> ToHideWhenGoalReached;

    UIAnimatedElementXP();

protected:
    void OnCreated() override;
    std::optional<engine::Vec2> FindTarget() override;
    void OnArrived() override;
};
