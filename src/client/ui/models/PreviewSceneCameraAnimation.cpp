/*
 * Moves a camera smoothly from where it is to an offset target, one damped step per frame in
 * unscaled time, so the game's time scale doesn't affect it.
 */
#include "client/ui/models/PreviewSceneCameraAnimation.h"

#include "Logic/math/LogicTime.h"
#include "client/shell/ShellUtils.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"

ENGINE_COMPONENT(PreviewSceneCameraAnimation);

void PreviewSceneCameraAnimation::Initialize(engine::Camera& camera, int target_x, int target_y, int ticksToReach) {
    m_camera = camera;
    // Converts ticks to seconds; at 10 ticks per second, 25 ticks would give 2.5.
    m_reachTime = static_cast<float>(ticksToReach) / static_cast<float>(LogicTime::TicksPerSecond);
    m_currentCameraPos = camera.GetNode().WorldPosition();
    m_target = m_currentCameraPos + engine::Vec2(ShellUtils::logicVector2ToShellVector3({target_x, target_y}));
    // SmoothDamp carries the velocity from frame to frame, so a new glide has to start from rest.
    m_velocity = {0, 0};
}

void PreviewSceneCameraAnimation::Update() {
    if (m_camera) {
        m_currentCameraPos =
            engine::SmoothDamp(m_currentCameraPos, m_target, m_velocity, m_reachTime, engine::Time::UnscaledDelta());
        m_camera->GetNode().SetWorldPosition(m_currentCameraPos);
    }
}
