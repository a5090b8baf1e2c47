/*
 * Declares a countdown dial that is fed its time from outside but runs its own closing animation.
 */
#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// A dial above a launching fighter. It fills up, then swells and fades away.
class WorldTimer : public engine::Component {
public:
    static constexpr float DoneAnimationTargetScale = 1.5f;
    static constexpr float DoneAnimationTotalTime = 0.6f;

    engine::Handle<engine::Sprite> RadialImage;

    float NormalizedTime() const { return m_normalizedTime; }
    void SetNormalizedTime(float t);
    void SetPositionAndSize(engine::Vec3 localPosition, float xSize, float ySize);
    void SetColor(engine::Color color);

protected:
    void Update() override;

private:
    float m_normalizedTime = 0;
    float m_baseScale = 1;
    // Set once the time reaches 1 and not cleared again, so repeated calls with 1 do not restart
    // the animation.
    bool m_playingDoneAnimation = false;
    float m_doneAnimationTimer = 0;
};
