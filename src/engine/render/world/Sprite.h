#pragma once

#include "engine/render/Picture.h"
#include "engine/render/world/Drawable.h"

namespace engine {

/// A picture in the world, placed by its node's pivot. It fills the node's size; a side left at 0 follows from the
/// picture's proportions, and with both at 0 the picture has its own size.
class Sprite : public Drawable {
public:
    /// Without one, the node's rectangle is filled with the colour.
    const engine::Picture* Picture = nullptr;
    /// How many of the picture's units make one of the node's, where the node has no size.
    float PixelsPerUnit = 100;
    /// The owner's colour, for the picture's tint layer.
    engine::Color Tint;
    engine::Filter Filter = Filter::None;
    bool FlipX = false;
    bool FlipY = false;

    /// From 0, whole, to 1, gone.
    float DissolveAmount = 0;
    engine::Color DissolveColor;

    /// The degrees cut out of the picture; what is left runs clockwise from the top.
    float RadialFillArc = 0;

    /// Scrolls the picture, which repeats, in fractions of its size.
    Vec2 TextureOffset{0};
    /// When the two differ, the offset's x does not scroll but fills the picture clockwise: these are the offsets at
    /// which it is empty and full.
    Vec2 FillOffsets{0};

    /// What it covers in its node's space.
    Rect LocalBounds() const;
    /// The upright rectangle around it in the world.
    Rect WorldBounds() const;

    void Draw(const DrawContext& context) override;

private:
    float FilledDegrees() const;
};

} // namespace engine
