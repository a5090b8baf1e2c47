/*
 * Registers the fields that graphics share and turns the colour, blending and greyscale ones into
 * a Paint.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Paint.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Graphic, Color, BlocksPointer, Greyscale, Additive);

Paint Graphic::MakePaint() const {
    return {.Color = Color, .Additive = Additive, .Filter = Greyscale ? Filter::Greyscale : Filter::None};
}

} // namespace engine
