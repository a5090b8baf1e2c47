#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Geometry.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

/// Looks straight down on the plane from its node. Screen points are pixels of its target from the lower left corner.
/// The first enabled camera without a target texture draws the window; any other is drawn only by Render.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    Color Background{0, 0, 0, 1};
    /// Bit n shows the nodes of render layer n.
    uint32_t CullingMask = ~0u;
    std::shared_ptr<RenderTexture> Target;

    /// The one that draws the window; may be null.
    static Camera* Main();

    Vec2 PixelSize() const;
    float Aspect() const;
    /// The projection onto a target of that size.
    Affine WorldToPixels(Vec2 targetSize) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    /// Draws the scene as it stands into the target texture, whether or not the camera is enabled.
    void Render();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
