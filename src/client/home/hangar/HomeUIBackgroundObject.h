#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// A piece of scenery that seems far away by following the camera, and that may show on some home pages only.
class HomeUIBackgroundObject : public engine::Component {
public:
    bool AffectPos = true;
    /// What it follows: the camera.
    engine::Handle<engine::Node> ReferencePos;
    /// At 1 it moves with the camera, and so stands still on the screen.
    engine::Vec2 ScrollSpeed{1};
    /// Its place in the world while the camera is at the origin.
    engine::Vec2 BasePos{0};
    /// Degrees for each unit of the camera's x.
    float RotateSpeed = 0;
    /// When empty, it never fades.
    std::vector<int> FadeInPages;

    void UpdatePos();
    /// 1 while it fades in, -1 while it fades out, and 0 if it does not fade.
    int GetFadeSpeed() const;

protected:
    void OnCreated() override;
    void LateUpdate() override;
    /// After the camera has moved.
    int UpdateOrder() const override { return 100; }

private:
    engine::Handle<engine::Sprite> m_sprite;
};
