/*
 * Eases numbers, angles and vectors toward a target. The SmoothDamp overloads share one template,
 * Damp, which keeps its only state in the caller's velocity, and Glide drives it with the frame's
 * unscaled time.
 */
#include "engine/math/Smoothing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace engine {
namespace {

// Keeps omega finite when the caller passes a smooth time of zero or less.
constexpr float kShortestSmoothTime = 0.0001f;

template <class Value>
Value Damp(Value current, Value target, Value& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // Close to exp(-x).

    Value change = current - target;
    Value reachable = target;
    // Caps the speed by pulling the target nearer. With a speed of 10 and a time of 0.5, a target
    // 20 away is treated as 5 away. An infinite limit never gets here.
    if (const float distance = glm::length(change); distance > maxSpeed * smoothTime) {
        change *= maxSpeed * smoothTime / distance;
        reachable = current - change;
    }

    const Value step = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * step) * decay;
    const Value result = reachable + (change + step) * decay;
    // A positive product means that the result lies beyond the real target. Stopping there with no
    // velocity prevents a swing back.
    if (glm::dot(target - current, result - target) > 0) {
        velocity = Value(0);
        return target;
    }
    return result;
}

} // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // Rounds to the nearest whole turn, so going from 350 to 10 degrees gives 20 and not -340.
    return std::remainder(toDegrees - fromDegrees, 360.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float Glide(float current, float target, float& velocity, float smoothTime, float snapDistance) {
    if (current == target) {
        return target;
    }
    const float next = SmoothDamp(current, target, velocity, smoothTime, Time::UnscaledDelta());
    return std::abs(next - target) <= snapDistance ? target : next;
}

} // namespace engine
