#pragma once

#include <limits>

#include "engine/math/Geometry.h"

namespace engine {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

/// Limits a value to 0..1. NaN gives 0, so that a division by zero cannot spoil a fill or an opacity.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Linear interpolation; `t` is limited to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, as 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Interpolation that starts and ends at rest; `t` is limited to 0..1.
float SmoothStep(float from, float to, float t);

/// One step of at most `maxStep` toward the target.
float MoveTowards(float current, float target, float maxStep);

/// The shortest turn from one angle to another, from -180 to 180 degrees.
float DeltaAngle(float fromDegrees, float toDegrees);

/// One step of a critically damped spring that reaches the target in about `smoothTime` seconds and never passes it.
/// The caller keeps `velocity` from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kNoSpeedLimit);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kNoSpeedLimit);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kNoSpeedLimit);

/// SmoothDamp on unscaled frame time that lands on the target once it is within `snapDistance` of it.
float Glide(float current, float target, float& velocity, float smoothTime, float snapDistance = 0);

} // namespace engine
