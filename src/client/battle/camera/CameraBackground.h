#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// The picture behind the map, which travels with the camera and fills its view at every zoom.
class CameraBackground : public engine::Component {
public:
    engine::Handle<engine::Sprite> BackgroundImage;

    /// Makes the picture as high as the view, or larger where a wide window needs that.
    void SetCameraOrthoSize(float size);
};
