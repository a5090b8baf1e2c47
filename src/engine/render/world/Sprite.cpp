/*
 * Works out a sprite's rectangle from its node and picture, and draws it dissolved, scrolled or
 * partly filled. LocalBounds serves both drawing and WorldBounds, so they agree on size and flips.
 */
#include "engine/render/world/Sprite.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Sprite, Picture, PixelsPerUnit, Tint, Filter, FlipX, FlipY, DissolveAmount, DissolveColor,
                 RadialFillArc, TextureOffset, FillOffsets);

Rect Sprite::LocalBounds() const {
    // Only a size of its own counts: a node without one is stretched over its parent, which may be an interface
    // element.
    Vec2 size = GetNode().SizeDelta();
    if (Picture && (size.x == 0 || size.y == 0)) {
        const Vec2 own = Picture->Size();
        // A picture of 200 by 100 on a node 4 wide becomes 4 by 2; with both sides 0 and 100
        // pixels per unit it is 2 by 1.
        size = own * (size.x != 0 ? size.x / own.x : size.y != 0 ? size.y / own.y : 1 / PixelsPerUnit);
    }
    // The negative size goes into the corner too, so the picture mirrors about the node's
    // position: width 4 with pivot 0.25 runs from 1 to -3.
    size *= Vec2(FlipX ? -1 : 1, FlipY ? -1 : 1);
    const Vec2 corner = -size * GetNode().Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

Rect Sprite::WorldBounds() const {
    return GetNode().WorldMatrix().Apply(LocalBounds());
}

void Sprite::Draw(const DrawContext& context) {
    if (DissolveAmount >= 1) {
        return;
    }
    Painter painter = MakePainter(context);
    if (DissolveAmount > 0) {
        painter.Dissolve(DissolveAmount, DissolveColor);
    }
    constexpr float kTop = 90;
    const Paint paint{Color, Tint, Additive, Filter};
    if (TextureOffset != Vec2(0) && FillOffsets.x == FillOffsets.y) {
        painter.DrawScrolled(Picture, LocalBounds(), TextureOffset, paint);
    } else {
        painter.DrawRadial(Picture, LocalBounds(), kTop, -FilledDegrees(), paint);
    }
}

float Sprite::FilledDegrees() const {
    if (FillOffsets.x == FillOffsets.y) {
        return std::max(360 - RadialFillArc, 0.0f);
    }
    // The offsets may run either way: from 0.5 to 0, an offset of 0.125 gives 0.75, or 270
    // degrees.
    return 360 * std::clamp((TextureOffset.x - FillOffsets.x) / (FillOffsets.y - FillOffsets.x), 0.0f, 1.0f);
}

} // namespace engine
