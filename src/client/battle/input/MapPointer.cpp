/*
 * Converts between screen, world and logic coordinates through the camera of GameCamera::Instance,
 * which must exist for all but the range check.
 */
#include "client/battle/input/MapPointer.h"

#include <algorithm>
#include <cstdlib>

#include "client/battle/camera/GameCamera.h"
#include "client/shell/ShellUtils.h"
#include "engine/render/Camera.h"

namespace MapPointer {

engine::Vec3 ToWorld(engine::Vec2 screen) {
    // The depth from the camera is replaced by 0, so differences between two results lie flat on
    // the map.
    return {engine::Vec2(ShellUtils::screenToWorldPos(screen, GameCamera::Instance->GetCamera())), 0};
}

LogicVector2 ToLogic(engine::Vec2 screen) {
    return ShellUtils::createLogicVector(ToWorld(screen));
}

engine::Vec2 ToScreen(LogicVector2 position) {
    return GameCamera::Instance->GetCamera().WorldToScreen(ShellUtils::logicVector2ToShellVector3(position));
}

void FocusOn(engine::Vec2 world) {
    constexpr float kSeconds = 0.25f;
    GameCamera::Instance->FocusOn(world, kSeconds);
}

bool IsFarOffAnyMap(LogicVector2 position) {
    // Tests the larger of the two axis distances, so the limit is a square around the origin and
    // not a circle.
    return std::max(std::abs(position.x), std::abs(position.y)) > LogicVector2::kWorldBound / 2;
}

} // namespace MapPointer
