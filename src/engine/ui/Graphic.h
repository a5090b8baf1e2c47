#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {

struct Paint;

/// Something that fills its node's rectangle in the interface. By itself it draws nothing and only takes pointers.
/// Disable it to hide it and keep its children.
class Graphic : public Component {
public:
    engine::Color Color;
    /// Whether a pointer stops here, to be handled by this node or one above it.
    bool BlocksPointer = true;
    bool Greyscale = false;
    bool Additive = false;

    void SetAlpha(float alpha) { Color.a = alpha; }

    /// The width (axis 0) or height (axis 1) that it would like. Widths are settled before heights are asked for.
    virtual float NaturalExtent(int /*axis*/) { return 0; }
    virtual bool IsSeen() const { return false; }

protected:
    Paint MakePaint() const;
};

} // namespace engine
