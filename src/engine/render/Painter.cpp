/*
 * Turns pictures, text, ribbons and meshes into vertices in pixels of the target. Most shapes take
 * the same path: work out how many pixels a unit of the picture covers, let ForEachLayer fetch a
 * region from the atlas and select its page, then add quads whose colours come from Pack. The draw
 * list holds the current sort key, mask and page, not the painter. Painters on the same list
 * therefore have to be used one after the other, because constructing a second one redirects
 * whatever the first still adds.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr Rect kStampRect{-1, -1, 2, 2};
/// From this many pixels on, plain colour is worth a draw call of its own that samples no texture.
constexpr float kLargePlainArea = 160 * 160;
/// How far a stretched picture may be reduced along its shorter axis.
constexpr float kGreatestReduction = 2;
// Text above this size is drawn by stretching glyphs of this size.
constexpr float kLargestGlyph = 256;
constexpr float kSmallestGlyph = 2;
constexpr int kMostRibbonTiles = 2048;

/// Layouts often land exactly between two pixels; the bias keeps rounding errors from flipping such a point to and fro.
float Snap(float pixels) {
    // Both 10.48 and 10.5 become 11, while 10.46 still becomes 10.
    constexpr float kBias = 0.53f;
    return std::floor(pixels + kBias);
}

/// Half pixels for small text and ever larger steps above, so that growing text does not flood the atlas.
float GlyphSizeFor(float pixelSize) {
    // At 101 pixels the step is 64 / 32 = 2, so the size becomes 102. Below 32 pixels the step is
    // 0.5.
    constexpr float kStepsPerOctave = 32;
    const float step = std::max(std::exp2(std::floor(std::log2(pixelSize))) / kStepsPerOctave, 0.5f);
    return std::min(Snap(pixelSize / step) * step, kLargestGlyph);
}

// Only the corner is moved as a point; the sides are plain directions. A negative width or height
// turns its side around while the texture coordinates stay in order, which is what mirrors a
// picture.
DrawList::Quad MakeQuad(const Affine& toPixels, const Rect& rect, const Rect& uv, uint32_t color) {
    const Vec2 corner = toPixels.Apply(rect.Position());
    const Vec2 right = toPixels.xAxis * rect.width;
    const Vec2 up = toPixels.yAxis * rect.height;
    return {{{corner, {uv.x, uv.y}, color},
             {corner + right, {uv.x + uv.width, uv.y}, color},
             {corner + right + up, {uv.x + uv.width, uv.y + uv.height}, color},
             {corner + up, {uv.x, uv.y + uv.height}, color}}};
}

/// Where a ray from the centre leaves the unit square.
Vec2 OnRim(float degrees) {
    // Dividing by the larger component stretches the direction until it touches a side: 0 degrees
    // gives (1, 0.5), and a diagonal gives a corner.
    const Vec2 direction = Rotate({1, 0}, degrees);
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// The offset from a ribbon's point to its left edge for a half width of 1, longer at a bend so that the band keeps its
/// width. A ribbon that ends where it began is joined there.
Vec2 LeftOf(std::span<const RibbonPoint> points, size_t i) {
    // Limits the offset to 1 / 0.5 = 2 half widths, or a hairpin bend would throw out a long
    // spike.
    constexpr float kSharpestBend = 0.5f;
    const size_t last = points.size() - 1;
    const bool isClosed = last > 2 && points.front().Position == points.back().Position;
    // The last point of a closed ribbon repeats the first, so the neighbour across the joint is
    // one further in. At an open end the point is subtracted from itself, so Normalized has to
    // cope with a zero vector.
    const Vec2 before = Normalized(points[i].Position - points[i > 0 ? i - 1 : isClosed ? last - 1 : 0].Position);
    const Vec2 after = Normalized(points[i < last ? i + 1 : isClosed ? 1 : last].Position - points[i].Position);
    const Vec2 along = Normalized(before + after);
    // At a right-angled bend both products are 0.71, which makes the offset 1.41 long. At an open
    // end one product is 0, and the maximum picks the segment that exists.
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, before), glm::dot(along, after), kSharpestBend});
}

} // namespace

// Keeps references to the list and the atlas, so both must outlive the painter.
Painter::Painter(const DrawContext& context, const Affine& localToWorld)
    : m_list(*context.List),
      m_atlas(*context.Pictures),
      m_toPixels(context.WorldToPixels * localToWorld),
      m_opacity(context.Opacity) {
    m_list.Begin(context.Sort, context.Mask);
}

/// Calls `draw` with the region and the colour of the picture, and then with those of its tint layer.
template <class Draw>
void Painter::ForEachLayer(const Picture* picture, float pixelsPerUnit, const Paint& paint, Draw draw) {
    // The page is set before any triangle is added, but `draw` may still replace it, as
    // DrawPicture does for large plain areas.
    const auto drawLayer = [&](const AtlasRegion& region, Color color) {
        m_list.SetPage(region.Page);
        draw(region, color);
    };
    // Written as a negation so that a scale that is not a number is turned away along with 0.
    // Shapes squeezed flat and empty lists of stamps end here.
    if (paint.Color.a * m_opacity <= 0 || !(pixelsPerUnit > 0)) {
        return;
    }
    drawLayer(picture ? m_atlas.Get(*picture, pixelsPerUnit, paint.Filter) : m_atlas.White(), paint.Color);
    // A silhouette shows the paint's colour alone, and a tint layer would lay a second colour over
    // it.
    if (picture && picture->TintLayer() && paint.Filter != Filter::Silhouette) {
        drawLayer(m_atlas.Get(*picture->TintLayer(), pixelsPerUnit, paint.Filter), paint.Color * paint.Tint);
    }
}

void Painter::DrawPicture(const Picture* picture, const Rect& rect, const Paint& paint, const Rect& part) {
    if (IsOutOfSight(rect)) {
        return;
    }
    // Mirrored rectangles have negative sizes, which would otherwise spoil the area compared
    // below.
    const Vec2 pixels = glm::abs(rect.Size()) * PixelScale();
    // The resolution is that of the whole picture: a part 0.25 wide shown over 100 units needs a
    // picture rasterised as if for 400.
    const float pixelsPerUnit = PixelsPerUnit(picture, rect.Size() / part.Size());
    ForEachLayer(picture, pixelsPerUnit, paint, [&](const AtlasRegion& region, Color color) {
        // Smaller areas keep the white region of the atlas, so they can share a batch with
        // pictures on the same page.
        if (!picture && pixels.x * pixels.y >= kLargePlainArea) {
            m_list.SetPage(nullptr);
        }
        // The tiles describe the whole picture, so a mere part of it is drawn as a single quad.
        if (!region.CoveredTiles.empty() && part == kWholePicture) {
            AddCoveredTiles(region, rect, Pack(color, paint));
        } else {
            AddQuad(region, rect, part, Pack(color, paint));
        }
    });
}

void Painter::DrawSliced(const Picture* picture, const Rect& rect, const Insets& rim, float rimScale,
                         const Paint& paint) {
    if (!picture || rim == Insets()) {
        DrawPicture(picture, rect, paint);
        return;
    }
    // Mirroring does not work here: a rectangle without a positive width and height draws nothing.
    if (IsOutOfSight(rect) || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    // Both axes give way together, so that cut corners keep their angle.
    const Vec2 room = rect.Size() / rim.Total();
    // Room is how many local units each unit of the rim can have. With rims of 10 and 10 in a
    // height of 12 it is 0.6, and every corner shrinks to that. An axis without a rim divides by
    // 0, gives infinity and so never limits the scale.
    const float scale = std::min({rimScale, room.x, room.y});
    const Vec2 upper(rim.right, rim.top);
    // These four lines along each axis bound the nine cells. The parts below are the same lines as
    // fractions of the picture, so both arrays must keep the same order.
    std::array<Vec2, 4> cuts{rect.Min(), rect.Min() + rim.Lower() * scale, rect.Max() - upper * scale, rect.Max()};
    const std::array<Vec2, 4> parts{Vec2(0), rim.Lower() / picture->Size(), 1.0f - upper / picture->Size(), Vec2(1)};

    // Thin outlines stay crisp only on whole pixels.
    const bool snaps = IsUpright(m_toPixels);
    // Cells that meet compute their common corner from the same cut and thus snap it alike. A
    // turned rectangle is left unsnapped, since moving its corners separately would bend its
    // edges.
    const auto toPixels = [&](size_t column, size_t row) {
        const Vec2 point = m_toPixels.Apply(Vec2(cuts[column].x, cuts[row].y));
        return snaps ? Vec2(Snap(point.x), Snap(point.y)) : point;
    };
    // The resolution follows the rim and not the rectangle, so a wide panel does not ask for a
    // larger picture; its middle is just stretched.
    ForEachLayer(picture, PixelScale().y * scale, paint, [&](const AtlasRegion& region, Color color) {
        const uint32_t packed = Pack(color, paint);
        const auto vertex = [&](size_t column, size_t row) {
            return Vertex{toPixels(column, row), region.At({parts[column].x, parts[row].y}), packed};
        };
        for (size_t y = 0; y < 3; ++y) {
            for (size_t x = 0; x < 3; ++x) {
                m_list.AddQuad({vertex(x, y), vertex(x + 1, y), vertex(x + 1, y + 1), vertex(x, y + 1)});
            }
        }
    });
}

void Painter::DrawRadial(const Picture* picture, const Rect& rect, float startDegrees, float sweepDegrees,
                         const Paint& paint) {
    // A full turn needs no triangles around the centre.
    if (std::abs(sweepDegrees) >= 360) {
        DrawPicture(picture, rect, paint);
        return;
    }
    if (!(std::abs(sweepDegrees) > 0) || IsOutOfSight(rect)) {
        return;
    }
    // A clockwise sweep is turned into an anticlockwise one from its other end: a start of 90 with
    // a sweep of -60 runs from 30 to 90.
    const float first = std::fmod(std::min(startDegrees, startDegrees + sweepDegrees), 360.0f);
    const float last = first + std::abs(sweepDegrees);
    ForEachLayer(picture, PixelsPerUnit(picture, rect.Size()), paint, [&](const AtlasRegion& region, Color color) {
        const auto vertex = [&, packed = Pack(color, paint)](Vec2 point) {
            return Vertex{m_toPixels.Apply(rect.Position() + point * rect.Size()), region.At(point), packed};
        };
        // One triangle for each side of the rectangle that the sweep touches.
        for (float from = first, corner = std::floor((first + 45) / 90) * 90 + 45; from < last; corner += 90) {
            // The corner is the next diagonal after the start, so no triangle cuts across a corner
            // of the rectangle. A sweep from 30 to 90 is split at 45 into two triangles.
            const float to = std::min(corner, last);
            m_list.AddTriangles(std::array{vertex(Vec2(0.5f)), vertex(OnRim(from)), vertex(OnRim(to))},
                                std::array{0u, 1u, 2u});
            from = to;
        }
    });
}

void Painter::DrawScrolled(const Picture* picture, const Rect& rect, Vec2 offset, const Paint& paint) {
    // Pages cannot wrap, so the rectangle is cut where the picture starts again.
    const Vec2 start = glm::fract(offset);
    // With an offset of 0.25 the seam lies at 0.75. The left piece shows the picture from 0.25 to
    // 1, and the right piece shows its first quarter in the space that remains. A negative offset
    // works too, as -0.25 has the fraction 0.75.
    const Vec2 seam = 1.0f - start;
    for (const bool isRight : {false, true}) {
        for (const bool isAbove : {false, true}) {
            const glm::bvec2 wrapped(isRight, isAbove);
            const Vec2 size = glm::mix(seam, start, wrapped);
            const Vec2 shown = glm::mix(Vec2(0), seam, wrapped);
            const Vec2 source = glm::mix(start, Vec2(0), wrapped);
            // For whole offsets the wrapped pieces are empty, and a single picture is drawn.
            if (size.x > 0 && size.y > 0) {
                DrawPicture(picture, PartOf(rect, {shown.x, shown.y, size.x, size.y}), paint,
                            {source.x, source.y, size.x, size.y});
            }
        }
    }
}

void Painter::DrawStamps(const Picture* picture, std::span<const Stamp> stamps, const Paint& paint) {
    Vec2 largest(0);
    for (const Stamp& stamp : stamps) {
        // The longest axes of all stamps decide the resolution, so that one region serves them all
        // and smaller stamps are reduced from it.
        largest = glm::max(largest, {glm::length(stamp.Placement.xAxis), glm::length(stamp.Placement.yAxis)});
    }
    const float pixelsPerUnit = PixelsPerUnit(picture, largest * kStampRect.Size());
    ForEachLayer(picture, pixelsPerUnit, paint, [&](const AtlasRegion& region, Color color) {
        for (const Stamp& stamp : stamps) {
            const Affine toPixels = m_toPixels * stamp.Placement;
            // The axes lead from the centre to the edges, so the sum of their absolute values is
            // half the size of the box around a turned stamp. Each stamp is tested by itself, as
            // they may lie far apart.
            const Vec2 reach = glm::abs(toPixels.xAxis) + glm::abs(toPixels.yAxis);
            if (m_list.IsVisible(toPixels.origin - reach, toPixels.origin + reach)) {
                m_list.AddQuad(MakeQuad(toPixels, kStampRect, region.Uv, Pack(color * stamp.Color, paint)));
            }
        }
    });
}

void Painter::DrawTexture(const RenderTexture& texture, const Rect& rect, Color color) {
    if (texture.Contents() && !IsOutOfSight(rect)) {
        m_list.SetPage(texture.Contents());
        // An empty paint stands for no filter and ordinary blending, but Pack still applies the
        // painter's opacity.
        m_list.AddQuad(MakeQuad(m_toPixels, rect, kWholePicture, Pack(color, {})));
    }
}

void Painter::DrawText(const TextLayout& text, Vec2 origin, const Paint& paint, int visibleCharacters) {
    const Rect& bounds = text.Bounds();
    const float pixelSize = text.FontSize() * PixelScale().y;
    if (!(pixelSize >= kSmallestGlyph) || paint.Color.a * m_opacity <= 0 ||
        IsOutOfSight({origin.x + bounds.x, origin.y + bounds.y, bounds.width, bounds.height})) {
        return;
    }
    const float glyphSize = GlyphSizeFor(pixelSize);
    // Brings the glyph's image back to local units: a font size of 20 rasterised at 40 pixels has
    // 0.5 units for each texel.
    const float unitsPerTexel = text.FontSize() / glyphSize;
    Affine glyphToPixels{m_toPixels.xAxis * unitsPerTexel, m_toPixels.yAxis * unitsPerTexel};

    // Upright text of about the rasterised size is copied pixel for pixel, which is what keeps it crisp.
    constexpr float kTolerance = 0.04f;
    // The differences keep the sign of the axes, so mirrored text never counts as crisp.
    const bool isCrisp = IsUpright(m_toPixels) && std::abs(glyphToPixels.xAxis.x - 1) < kTolerance &&
                         std::abs(glyphToPixels.yAxis.y - 1) < kTolerance;
    if (isCrisp) {
        glyphToPixels = {};
    }

    const uint32_t untagged = Pack(paint.Color, paint);
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        // Stopping at the first hidden glyph relies on the layout listing glyphs in the order of
        // their characters.
        if (visibleCharacters >= 0 && glyph.Character >= visibleCharacters) {
            break;
        }
        // A reference, so that moving the pen also moves the transform used for the quad below.
        Vec2& pen = glyphToPixels.origin;
        // The pen goes through the true transform even for crisp text. The small difference in
        // scale is dropped only within each glyph and does not add up along a line.
        pen = m_toPixels.Apply(origin + glyph.Position + glyph.Offset * text.FontSize());
        int phase = 0;
        if (isCrisp) {
            // Rounds to a fraction of a pixel first and splits off the whole pixel afterwards, so
            // the phase stays below the number of phases. If there were four, 10.3 would give 41,
            // hence pixel 10 and phase 1, while 10.95 would give 44, hence pixel 11 and phase 0.
            const float phases = Snap(pen.x * Atlas::kGlyphPhases);
            pen = {std::floor(phases / Atlas::kGlyphPhases), Snap(pen.y)};
            phase = static_cast<int>(phases - pen.x * Atlas::kGlyphPhases);
        }
        // To the draw list a null page means plain colour, so a glyph without one would show as a
        // filled box.
        if (const Atlas::Glyph& image = m_atlas.Get(*glyph.Face, glyph.Index, glyphSize, phase); image.Region.Page) {
            const uint32_t color =
                glyph.Color ? Pack(glyph.Color->WithAlpha(glyph.Color->a * paint.Color.a), paint) : untagged;
            m_list.SetPage(image.Region.Page);
            m_list.AddQuad(MakeQuad(glyphToPixels, image.Bounds, image.Region.Uv, color));
        }
    }
}

void Painter::DrawRibbon(const Picture* picture, std::span<const RibbonPoint> points, const Paint& paint,
                         float tileLength, float offset) {
    if (points.size() < 2) {
        return;
    }
    if (!picture) {
        DrawPlainRibbon(points, paint);
        return;
    }
    const auto lengthOf = [&](size_t i) { return glm::distance(points[i].Position, points[i + 1].Position); };
    float length = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        length += lengthOf(i);
    }
    // Tiles grow where there would be too many: a length of 4096 with tiles of 1 uses tiles of 2.
    // If all points coincide and no tile length is given, this is 0, and ForEachLayer returns
    // before anything is divided by it.
    const float tile = tileLength > 0 ? std::max(tileLength, length / kMostRibbonTiles) : length;
    // The widest point sets the resolution for the whole band.
    const float width = std::ranges::max(points, {}, &RibbonPoint::Width).Width;

    ForEachLayer(picture, PixelsPerUnit(picture, {tile, width}), paint, [&](const AtlasRegion& region, Color color) {
        // Positions along the ribbon are counted in tiles from here on, so the whole part numbers
        // the tile and the fraction is the place in the picture.
        float start = tileLength > 0 ? glm::fract(offset) : 0;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const RibbonPoint& a = points[i];
            const RibbonPoint& b = points[i + 1];
            const Vec2 leftOfA = LeftOf(points, i) * a.Width / 2.0f;
            const Vec2 leftOfB = LeftOf(points, i + 1) * b.Width / 2.0f;
            // Two equal points in a row give an end equal to the start. The loop below is then
            // skipped, and with it the division by their difference.
            const float end = start + lengthOf(i) / tile;
            // Pages cannot wrap, so the segment is cut wherever a tile ends.
            for (float from = start; from < end; from = std::floor(from) + 1) {
                // A segment from 0.25 to 2.5 is cut into 0.25 to 1, 1 to 2 and 2 to 2.5.
                const float tileStart = std::floor(from);
                const auto vertex = [&](float along, float side) {
                    const float t = (along - start) / (end - start);
                    const Vec2 point = glm::mix(a.Position, b.Position, t) + glm::mix(leftOfA, leftOfB, t) * side;
                    return Vertex{m_toPixels.Apply(point), region.At({along - tileStart, (side + 1) / 2}),
                                  Pack(color * Lerp(a.Color, b.Color, t), paint)};
                };
                const float to = std::min(tileStart + 1, end);
                m_list.AddQuad({vertex(from, -1), vertex(to, -1), vertex(to, 1), vertex(from, 1)});
            }
            // Carrying the position over lets the pattern run on across the bend.
            start = end;
        }
    });
}

/// Fades out over a pixel on either side, which smooths the edges. A band thinner than a pixel grows fainter instead.
void Painter::DrawPlainRibbon(std::span<const RibbonPoint> points, const Paint& paint) {
    const float pixelsPerUnit = PixelScale().x;
    ForEachLayer(nullptr, pixelsPerUnit, paint, [&](const AtlasRegion& white, Color color) {
        // All vertices sample the middle of the white region, away from whatever borders it on the
        // page.
        const Vec2 uv = white.Uv.Center();
        const auto crossSection = [&](size_t i) {
            const float width = points[i].Width * pixelsPerUnit;
            // A width of 5 has a solid core of 4 pixels and fades over 1 pixel on each side, which
            // adds up to 5 again. A width of 0.4 has no core, only the two fades at an alpha of
            // 0.4.
            const float core = std::max(width - 1, 0.0f) / 2;
            const Vec2 middle = m_toPixels.Apply(points[i].Position);
            // Dividing by the scale makes the offset count in pixels, so that adding 1 to the core
            // moves the edge by a pixel.
            const Vec2 left = m_toPixels.ApplyToDirection(LeftOf(points, i)) / pixelsPerUnit;
            const uint32_t packed = Pack(color * points[i].Color * Color().WithAlpha(std::min(width, 1.0f)), paint);
            return std::array<Vertex, 4>{{{middle - left * (core + 1), uv, 0},
                                          {middle - left * core, uv, packed},
                                          {middle + left * core, uv, packed},
                                          {middle + left * (core + 1), uv, 0}}};
        };
        // Needs at least one point, which DrawRibbon has checked.
        std::array<Vertex, 4> from = crossSection(0);
        for (size_t i = 1; i < points.size(); ++i) {
            const std::array<Vertex, 4> to = crossSection(i);
            // The bands are the fade on one side, the core and the fade on the other.
            for (size_t band = 0; band < 3; ++band) {
                m_list.AddQuad({from[band], to[band], to[band + 1], from[band + 1]});
            }
            from = to;
        }
    });
}

void Painter::DrawMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> triangles, const Paint& paint) {
    // Checked before anything is added, because AddTriangles only shifts the indices, and one too
    // large would pick up vertices of another shape.
    if (std::ranges::any_of(triangles, [&](uint32_t index) { return index >= vertices.size(); })) {
        return;
    }
    std::vector<Vertex> placed;
    placed.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        placed.push_back({m_toPixels.Apply(vertex.Position), {}, Pack(paint.Color * vertex.Color, paint)});
    }
    m_list.SetPage(nullptr);
    // Leaves out an incomplete last triangle: of 7 indices, 6 are used.
    m_list.AddTriangles(placed, triangles.first(triangles.size() / 3 * 3));
}

// Holds until the next painter begins on the same list.
void Painter::Dissolve(float amount, Color edge) {
    m_list.SetDissolve(amount, edge);
}

float Painter::PixelsPerUnit(const Picture* picture, Vec2 shownSize) const {
    const Vec2 scale = glm::abs(shownSize) * PixelScale() / (picture ? picture->Size() : Vec2(1));
    // Follows the axis that is stretched more, but by no more than twice the other: scales of 1.5
    // and 1 give 1.5, while 8 and 1 give 2. This keeps a long thin picture from being rasterised
    // at an enormous size.
    return std::min(std::max(scale.x, scale.y), std::min(scale.x, scale.y) * kGreatestReduction);
}

void Painter::AddQuad(const AtlasRegion& region, const Rect& rect, const Rect& part, uint32_t color) {
    m_list.AddQuad(MakeQuad(m_toPixels, rect, PartOf(region.Uv, part), color));
}

void Painter::AddCoveredTiles(const AtlasRegion& region, const Rect& rect, uint32_t color) {
    // Neighbours compute their shared corners alike, so no crack opens between them.
    const auto vertex = [&](int column, int row) {
        const Vec2 point = Vec2(column, row) / float{AtlasRegion::kTilesPerSide};
        return Vertex{m_toPixels.Apply(rect.Position() + point * rect.Size()), region.At(point), color};
    };
    for (const glm::u8vec2 tile : region.CoveredTiles) {
        m_list.AddQuad({vertex(tile.x, tile.y), vertex(tile.x + 1, tile.y), vertex(tile.x + 1, tile.y + 1),
                        vertex(tile.x, tile.y + 1)});
    }
}

Vec2 Painter::PixelScale() const {
    // Lengths are the same however the node is turned or mirrored, so this is never negative.
    return {glm::length(m_toPixels.xAxis), glm::length(m_toPixels.yAxis)};
}

bool Painter::IsOutOfSight(const Rect& rect) const {
    const Vec2 centre = m_toPixels.Apply(rect.Center());
    // Half the size of the upright box around the rectangle: a square of 100 pixels turned by 45
    // degrees reaches about 71 each way. The box can touch the mask where the rectangle does not,
    // so the test may keep something hidden but drops nothing visible.
    const Vec2 reach = (glm::abs(m_toPixels.xAxis * rect.width) + glm::abs(m_toPixels.yAxis * rect.height)) / 2.0f;
    return !m_list.IsVisible(centre - reach, centre + reach);
}

uint32_t Painter::Pack(Color color, const Paint& paint) const {
    const float alpha = std::clamp(color.a * m_opacity, 0.0f, 1.0f);
    Vec3 light(color.r, color.g, color.b);
    // The atlas only takes the colour out of the picture, so the paint's own colour has to turn
    // grey here as well.
    if (paint.Filter == Filter::Greyscale) {
        light = Vec3(glm::dot(light, kBrightnessWeights));
    }
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every vertex.
    const auto toByte = [](float share) { return static_cast<uint32_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); };
    light *= alpha;
    // With premultiplied colours, an alpha of 0 leaves what is behind at full strength and only
    // adds to it. Red at half opacity packs to 0x80000080, or to 0x00000080 when additive.
    return toByte(light.r) | toByte(light.g) << 8 | toByte(light.b) << 16 | (paint.Additive ? 0 : toByte(alpha) << 24);
}

} // namespace engine
