#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

/// Scales its node so that one unit below it is a given number of logic units long.
class LogicUnitsScaleHelper : public engine::Component {
public:
    float AnimateTime = 1;

    /// A size of 0 or less hides the node.
    void SetSizeInLogicUnits(int32_t logicUnits, bool animate);
    /// Grows from nothing to the size last asked for.
    void AnimateIn();
    virtual void OnUpdateLogicUnitScaleHelper();

protected:
    void Update() override { OnUpdateLogicUnitScaleHelper(); }

private:
    bool m_animating = false;
    float animateVelocity = 0;
    float m_targetScale = 0;
    float m_currentScale = 0;
};
