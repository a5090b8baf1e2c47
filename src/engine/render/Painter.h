#pragma once

#include <span>

#include "engine/render/DrawContext.h"
#include "engine/render/Paint.h"

namespace engine {

struct AtlasRegion;
class RenderTexture;
class TextLayout;

/// A corner of a triangle in local units.
struct MeshVertex {
    Vec2 Position{};
    engine::Color Color;
};

/// A point on the middle line of a ribbon, in local units.
struct RibbonPoint {
    Vec2 Position{};
    float Width = 0;
    engine::Color Color;
};

/// One copy of a picture: its centre, and the vectors from there to the middle of its right and top edges.
struct Stamp {
    Affine Placement;
    engine::Color Color;
};

/// Turns shapes in one node's local units into triangles of the draw list. Wherever a picture is null, the shape is
/// filled with the plain colour.
class Painter {
public:
    static constexpr Rect kWholePicture{0, 0, 1, 1};

    /// Sorts and masks as the context says.
    Painter(const DrawContext& context, const Affine& localToWorld);

    /// Stretches `part` of the picture, in fractions of it, over `rect`. A negative width or height mirrors it.
    void DrawPicture(const Picture* picture, const Rect& rect, const Paint& paint, const Rect& part = kWholePicture);
    /// Keeps the rim, given in the picture's units, at `rimScale` local units for each, narrower only where the
    /// rectangle is too small for it, and stretches the middle.
    void DrawSliced(const Picture* picture, const Rect& rect, const Insets& rim, float rimScale, const Paint& paint);
    /// The slice of the picture that begins `startDegrees` anticlockwise from the right and spans `sweepDegrees`,
    /// clockwise when negative.
    void DrawRadial(const Picture* picture, const Rect& rect, float startDegrees, float sweepDegrees,
                    const Paint& paint);
    /// Repeats the picture in both directions, moved left and down by `offset` times its size.
    void DrawScrolled(const Picture* picture, const Rect& rect, Vec2 offset, const Paint& paint);
    /// Many copies at the cost of one look-up. Each stamp's colour multiplies the paint's.
    void DrawStamps(const Picture* picture, std::span<const Stamp> stamps, const Paint& paint);
    void DrawTexture(const RenderTexture& texture, const Rect& rect, Color color);

    /// Draws arranged text with the lower left corner of its box at `origin`; only its first characters if
    /// `visibleCharacters` is not negative. Colour tags replace the paint's colour, but keep its alpha.
    void DrawText(const TextLayout& text, Vec2 origin, const Paint& paint, int visibleCharacters = -1);

    /// A band along the points, with the picture's width running along it: stretched once if `tileLength` is 0, else
    /// repeated at that distance and moved towards the start by `offset` tiles.
    void DrawRibbon(const Picture* picture, std::span<const RibbonPoint> points, const Paint& paint,
                    float tileLength = 0, float offset = 0);
    void DrawMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> triangles, const Paint& paint);

    /// Eats what is drawn afterwards away in a noisy pattern with a glowing edge: 0 is whole and 1 is gone.
    void Dissolve(float amount, Color edge);

private:
    template <class Draw>
    void ForEachLayer(const Picture* picture, float pixelsPerUnit, const Paint& paint, Draw draw);
    float PixelsPerUnit(const Picture* picture, Vec2 shownSize) const;
    void AddQuad(const AtlasRegion& region, const Rect& rect, const Rect& part, uint32_t color);
    void AddCoveredTiles(const AtlasRegion& region, const Rect& rect, uint32_t color);
    void DrawPlainRibbon(std::span<const RibbonPoint> points, const Paint& paint);
    Vec2 PixelScale() const;
    bool IsOutOfSight(const Rect& rect) const;
    uint32_t Pack(Color color, const Paint& paint) const;

    DrawList& m_list;
    Atlas& m_atlas;
    Affine m_toPixels;
    float m_opacity;
};

} // namespace engine
