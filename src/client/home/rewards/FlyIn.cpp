/*
 * Moves a node in stages that Update picks from the timers and one flag: scatter, rest, flight,
 * linger. Both moving stages share t, which Scatter sets back to 0 before the flight begins.
 * Subclasses supply the target and learn of the progress and the arrival.
 */
#include "client/home/rewards/FlyIn.h"

#include "engine/Prelude.h"

namespace {

constexpr float kRestSeconds = 1;
constexpr float kLingerSeconds = 1;

} // namespace

FlyIn::FlyIn(float scatterSpeed, float minFlightSpeed, float maxFlightSpeed)
    : m_scatterSpeed(scatterSpeed), m_finalspeed(engine::Random::Range(minFlightSpeed, maxFlightSpeed)) {}

void FlyIn::Update() {
    const float deltaTime = engine::Time::UnscaledDelta();
    // Tested first, since the flag for the flight stays set after arrival; otherwise Fly would go
    // on and report the arrival again.
    if (m_destroyTimer > 0) {
        m_destroyTimer -= deltaTime;
        if (m_destroyTimer <= 0) {
            DestroyNode();
        }
    } else if (m_timeToWaitAfterReachingInitialPos > 0) {
        m_timeToWaitAfterReachingInitialPos -= deltaTime;
    } else {
        OnMoving();
        if (m_reachedInitialPos) {
            Fly(deltaTime);
        } else {
            Scatter(deltaTime);
        }
    }
}

void FlyIn::Scatter(float deltaTime) {
    t += m_scatterSpeed * deltaTime;
    GetNode().SetWorldPosition(engine::Lerp(ssStartPos, ssInitialTargetPosition, t));
    if (t > 1) {
        t = 0;
        m_reachedInitialPos = true;
        m_timeToWaitAfterReachingInitialPos = kRestSeconds;
    }
}

void FlyIn::Fly(float deltaTime) {
    t += m_finalspeed * deltaTime;
    const std::optional<engine::Vec2> target = FindTarget();
    if (!target) {
        // Its screen is gone, and it must not hang over whatever came next.
        if (t > 1) {
            DestroyNode();
        }
        return;
    }
    // The fourth power makes a slow start and a rush at the end: at t = 0.5 about 6% of the way is
    // done, at 0.9 about 66%.
    GetNode().SetWorldPosition(engine::Lerp(ssInitialTargetPosition, *target, t * t * t * t));
    OnFlown(t);
    if (t > 1) {
        m_destroyTimer = kLingerSeconds;
        OnArrived();
    }
}
