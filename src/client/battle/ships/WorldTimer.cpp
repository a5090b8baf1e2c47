/*
 * Sets the dial's arc from a normalized time and, once that reaches 1, lets Update play a closing
 * swell and fade before the node is switched off.
 */
#include "client/battle/ships/WorldTimer.h"

#include <algorithm>

#include "engine/math/Smoothing.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(WorldTimer, RadialImage);

void WorldTimer::SetNormalizedTime(float t) {
    m_normalizedTime = t;
    if (t < 1) {
        SetActive(true);
    } else {
        m_playingDoneAnimation = true;
    }
    RadialImage->RadialFillArc = (1 - t) * 360;
}

void WorldTimer::SetPositionAndSize(engine::Vec3 localPosition, float xSize, float ySize) {
    constexpr float kSmallest = 0.2f;
    constexpr float kLargest = 0.35f;
    // The shorter side counts, within the limits: 0.5 by 0.1 gives 0.2. The result is kept, as
    // Update multiplies it while swelling.
    m_baseScale = std::clamp(std::min(xSize, ySize), kSmallest, kLargest);
    GetNode().SetLocalPosition(localPosition);
    GetNode().SetScale(m_baseScale);
}

void WorldTimer::SetColor(engine::Color color) {
    RadialImage->Color = color;
}

void WorldTimer::Update() {
    if (!m_playingDoneAnimation) {
        return;
    }
    m_doneAnimationTimer += engine::Time::Delta();
    const float progress = m_doneAnimationTimer / DoneAnimationTotalTime;
    // After 0.3 of the 0.6 seconds progress is 0.5, which gives 1.25 times the base scale and an
    // alpha of 0.5.
    GetNode().SetScale(m_baseScale * engine::Lerp(1, DoneAnimationTargetScale, progress));
    RadialImage->Color.a = 1 - engine::Clamp01(progress);
    if (progress > 1) {
        SetActive(false);
    }
}
