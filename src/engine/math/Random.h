#pragma once

#include <cstdint>

#include "engine/math/Geometry.h"

/// Random numbers for looks and sounds only; nothing that must repeat may depend on them.
namespace engine::Random {

/// From 0 up to 1.
float Value();
/// From `min` up to `max`.
float Range(float min, float max);
/// From 0 to `count` - 1, or 0 when there is nothing to choose from.
int Index(int count);
Vec2 InsideUnitCircle();
void Seed(uint32_t seed);

} // namespace engine::Random
