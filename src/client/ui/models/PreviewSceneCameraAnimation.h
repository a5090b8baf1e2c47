#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Glides the camera of a preview scene to a new place.
class PreviewSceneCameraAnimation : public engine::Component {
public:
    /// The target is an offset from where the camera is now, in logic units.
    void Initialize(engine::Camera& camera, int target_x, int target_y, int ticksToReach);

protected:
    void Update() override;

private:
    engine::Handle<engine::Camera> m_camera;
    engine::Vec2 m_target{0};
    engine::Vec2 m_currentCameraPos{0};
    engine::Vec2 m_velocity{0};
    float m_reachTime = 0;
};
