#pragma once

#include <cstdint>

#include "engine/scene/Color.h"
#include "engine/scene/FieldText.h"

namespace engine {

/// A change to a picture's own colours. It is made once, when the picture is rasterised.
enum class Filter : uint8_t {
    None,
    Greyscale,
    /// White wherever the picture has anything, so that the paint's colour alone shows.
    Silhouette,
};
ENGINE_ENUM(Filter, None, Greyscale, Silhouette)

/// What red, green and blue each add to how bright a colour looks.
inline const Vec3 kBrightnessWeights{0.299f, 0.587f, 0.114f};

/// How something is coloured and blended.
struct Paint {
    /// Multiplies everything.
    engine::Color Color;
    /// Multiplies the picture's tint layer, if it has one.
    engine::Color Tint;
    /// Adds light to what is behind in place of covering it.
    bool Additive = false;
    engine::Filter Filter = Filter::None;
};

} // namespace engine
