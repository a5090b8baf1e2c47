#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/FieldText.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Painter;
class RenderTexture;

/// What becomes of a picture whose proportions are not those of its rectangle.
enum class ImageFit { Contain, Stretch, Cover };
ENGINE_ENUM(ImageFit, Contain, Stretch, Cover)

/// Which way a partly filled image grows. The round ones begin at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };
ENGINE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// A picture, a panel, a bar or a plain rectangle of colour.
class Image : public Graphic {
public:
    static constexpr bool kIsElement = true;

    /// Without one, the rectangle is filled with the colour.
    const engine::Picture* Picture = nullptr;
    /// Shown in place of the picture.
    std::shared_ptr<RenderTexture> Texture;
    /// The owner's colour, for the picture's tint layer.
    engine::Color Tint;
    /// Draws only the picture's shape, in the colour.
    bool Silhouette = false;
    ImageFit Fit = ImageFit::Contain;

    /// The rim, in the picture's units, that keeps its size while the middle stretches to fill the rectangle.
    Insets Slice;
    float SliceScale = 1;

    /// The share of the image that is drawn, from 0 to 1.
    float FillAmount = 1;
    FillDirection Fill = FillDirection::Right;

    /// Shows the picture of that name below assets/pictures, or nothing at all when there is none.
    void SetPicture(std::string_view name);

    float NaturalExtent(int axis) override;
    bool IsSeen() const override { return Color.a > 0 && (Picture || Texture || !m_lacksPicture); }
    void Draw(const DrawContext& context) override;

private:
    void DrawFitted(Painter& painter, const Paint& paint) const;
    /// In fractions of the whole.
    Rect FilledPart() const;

    bool m_lacksPicture = false;
};

} // namespace engine
