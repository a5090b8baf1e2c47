#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

/// The way of an icon that carries a gain across the screen: it drifts to a first point, rests there, rushes to its
/// target, and is destroyed a moment after it has arrived. Points are screen pixels, and the time is real.
class FlyIn : public engine::Component {
public:
    engine::Vec2 ssStartPos{0};
    engine::Vec2 ssInitialTargetPosition{0};
    /// Its share of the gain, for its creator to use.
    int32_t amount = 0;

protected:
    /// The speeds are in whole stretches a second; that of the flight is drawn at random from the range.
    FlyIn(float scatterSpeed, float minFlightSpeed, float maxFlightSpeed);

    void OnStarted() override { GetNode().SetWorldPosition(ssStartPos); }
    void Update() override;

    /// In every frame in which it moves.
    virtual void OnMoving() {}
    /// Without one it stays where it is, until the time for its flight is up.
    virtual std::optional<engine::Vec2> FindTarget() = 0;
    /// The progress may pass 1.
    virtual void OnFlown(float /*progress*/) {}
    virtual void OnArrived() = 0;

private:
    void Scatter(float deltaTime);
    void Fly(float deltaTime);

    float m_scatterSpeed;
    float m_finalspeed;
    bool m_reachedInitialPos = false;
    float m_timeToWaitAfterReachingInitialPos = 0;
    float m_destroyTimer = -1;
    float t = 0;
};
