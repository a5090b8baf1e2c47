/*
 * Converts a size in logic units into a node scale, then sets it at once or lets the updates glide
 * towards it from zero.
 */
#include "client/battle/effects/LogicUnitsScaleHelper.h"

#include "client/shell/ShellUtils.h"
#include "engine/math/Smoothing.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LogicUnitsScaleHelper, AnimateTime, AnimateIn);

void LogicUnitsScaleHelper::SetSizeInLogicUnits(int32_t logicUnits, bool animate) {
    m_targetScale = ShellUtils::LogicToClientWorldCoordinate(logicUnits);
    if (animate && logicUnits > 0) {
        AnimateIn();
    } else {
        m_animating = false;
        GetNode().SetScale(m_targetScale);
    }
    SetActive(logicUnits > 0);
}

void LogicUnitsScaleHelper::AnimateIn() {
    m_animating = true;
    m_currentScale = 0;
    // Starts at the average speed of the whole way: a target of 4 over 2 seconds gives 2 a second.
    // The check avoids dividing by a time of zero.
    animateVelocity = AnimateTime > 0 ? m_targetScale / AnimateTime : 0;
    GetNode().SetScale(m_currentScale);
}

void LogicUnitsScaleHelper::OnUpdateLogicUnitScaleHelper() {
    constexpr float kSnapDistance = 0.001f;
    if (m_animating) {
        m_currentScale = engine::Glide(m_currentScale, m_targetScale, animateVelocity, AnimateTime, kSnapDistance);
        // The exact comparison relies on the glide ending on the target value itself; otherwise
        // the animation would go on for good.
        m_animating = m_currentScale != m_targetScale;
        GetNode().SetScale(m_currentScale);
    }
}
