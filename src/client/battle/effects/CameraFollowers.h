#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Sprite;
} // namespace engine

/// Grows its node as the level camera zooms out, so that it stays readable.
class ZoomScaler : public engine::Component {
public:
    float MaxScale = 4;
    float MinScale = 0.5f;
    float MinScaleZoomLevel = 0.15f;
    float MaxScaleZoomLevel = 0.5f;
    /// Holds it at the least scale.
    bool Disable = false;

protected:
    void Update() override;
};

/// Shows details only while the level camera is near, or only while it is far.
class ZoomCuller : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> ObjectsToCull;
    /// As a normalised zoom factor.
    float CullDistance = 0.125f;
    bool CullWhenClose = false;

protected:
    void Update() override;
};

/// Stretches a sprite, once, over all that a camera sees.
class FixedBackground : public engine::Component {
public:
    engine::Handle<engine::Camera> OrthoCameraToFill;
    engine::Handle<engine::Sprite> BackgroundiMage;

protected:
    void OnStarted() override;
};

/// Keeps the listener above the point that the level camera looks at, so that sounds fade as the camera zooms out.
class SetAudioPosition : public engine::Component {
public:
    static constexpr float zMin = -10;

    engine::Vec3 DisplacementFactor{1};

protected:
    void Update() override;
};
