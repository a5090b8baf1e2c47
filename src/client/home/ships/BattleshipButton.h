#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

/// Marks a button that stands for a battleship. Hovering over one changes nothing.
class BattleshipButton : public engine::Component, public engine::HoverHandler {};
