/*
 * Draws a texture, a sliced panel or a fitted picture, in that order of preference, and cuts it to
 * the filled share. Fitting and filling both work with rectangles in fractions of the whole, which
 * PartOf applies to the real ones.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/math/Smoothing.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kTopDegrees = 90;

Rect CenteredShare(Vec2 share) {
    return Rect::FromCorners(0.5f - share / 2.0f, 0.5f + share / 2.0f);
}

} // namespace

ENGINE_COMPONENT(Image, Picture, Tint, Silhouette, Fit, Slice, SliceScale, FillAmount, Fill);

void Image::SetPicture(std::string_view name) {
    Picture = engine::Picture::Find(name);
    // Remembers the failed lookup, so that IsSeen hides the image instead of showing a plain
    // coloured rectangle.
    m_lacksPicture = !Picture;
}

float Image::NaturalExtent(int axis) {
    if (!Picture || Slice != Insets()) {
        return 0;
    }
    const Vec2 own = Picture->Size();
    const int other = 1 - axis;
    // Widths are settled first, so a width may follow only a fixed height. A 200 x 100 picture on
    // a node 300 wide asks for a height of 150.
    const bool followsOther = axis == 1 || GetNode().GetSizing(other) == Sizing::Fixed;
    return followsOther ? own[axis] * GetNode().Size()[other] / own[other] : own[axis];
}

void Image::Draw(const DrawContext& context) {
    const Rect rect = GetNode().LocalRect();
    // An empty rectangle must stop here, since Contain divides by scales that would be zero.
    if (!IsSeen() || Clamp01(FillAmount) == 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    Painter painter(context, GetNode().WorldMatrix());
    Paint paint = MakePaint();
    paint.Tint = Tint;
    if (Silhouette) {
        // Replaces the greyscale filter if both are set.
        paint.Filter = Filter::Silhouette;
    }

    if (Texture) {
        painter.DrawTexture(*Texture, rect, Color);
    } else if (Picture && Slice != Insets()) {
        // Shortens the rectangle before slicing, so a bar keeps its whole rim at any length.
        painter.DrawSliced(Picture, PartOf(rect, FilledPart()), Slice, SliceScale, paint);
    } else {
        DrawFitted(painter, paint);
    }
}

void Image::DrawFitted(Painter& painter, const Paint& paint) const {
    Rect rect = GetNode().LocalRect();
    Rect shown = Painter::kWholePicture;
    if (Picture && Fit != ImageFit::Stretch) {
        // For a 200 x 100 picture in a 100 x 100 rectangle the scales are 0.5 and 1. Contain
        // shrinks the rectangle to 100 x 50; Cover shows the middle half of the picture's width.
        const Vec2 scales = rect.Size() / Picture->Size();
        if (Fit == ImageFit::Contain) {
            rect = PartOf(rect, CenteredShare(std::min(scales.x, scales.y) / scales));
        } else {
            shown = CenteredShare(scales / std::max(scales.x, scales.y));
        }
    }

    if (FillAmount < 1 && (Fill == FillDirection::Clockwise || Fill == FillDirection::CounterClockwise)) {
        // A quarter clockwise sweeps -90 degrees, from the top to the right.
        painter.DrawRadial(Picture, rect, kTopDegrees, FillAmount * (Fill == FillDirection::Clockwise ? -360 : 360),
                           paint);
    } else {
        // The same part is cut from rectangle and picture, so filling uncovers the picture without
        // squeezing it.
        painter.DrawPicture(Picture, PartOf(rect, FilledPart()), paint, PartOf(shown, FilledPart()));
    }
}

Rect Image::FilledPart() const {
    const float amount = Clamp01(FillAmount);
    switch (Fill) {
        case FillDirection::Right: return {0, 0, amount, 1};
        // At 0.3 this starts at 0.7, so the right edge stays put.
        case FillDirection::Left: return {1 - amount, 0, amount, 1};
        case FillDirection::Up: return {0, 0, 1, amount};
        case FillDirection::Down: return {0, 1 - amount, 1, amount};
        default: return Painter::kWholePicture;
    }
}

} // namespace engine
