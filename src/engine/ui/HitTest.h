#pragma once

#include "engine/input/PointerRouter.h"

namespace engine {

/// What a pointer at this point of the screen lands on: the interface element that is drawn last among those that take
/// pointers there, or else a collider as the main camera sees it.
Hit HitTest(Vec2 screenPoint);

} // namespace engine
