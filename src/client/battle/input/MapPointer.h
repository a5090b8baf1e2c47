#pragma once

#include "Logic/math/LogicVector2.h"
#include "engine/math/Geometry.h"

/// Goes between points of the screen and places on the map, as the level's camera sees it.
namespace MapPointer {

engine::Vec3 ToWorld(engine::Vec2 screen);
LogicVector2 ToLogic(engine::Vec2 screen);
engine::Vec2 ToScreen(LogicVector2 position);
/// Takes the camera there in one quick move, or as near as the map's bounds allow.
void FocusOn(engine::Vec2 world);
/// A wide window shows such places, and they count as the nearest sector. But a fighter there would be too far from
/// its targets to aim at them.
bool IsFarOffAnyMap(LogicVector2 position);

} // namespace MapPointer
