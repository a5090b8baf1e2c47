#pragma once

#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/render/world/Drawable.h"

namespace engine {

/// Text in the world, sorted among the sprites: a ship's name, a number on a health bar. It is aligned in its node's
/// rectangle, or about the node's position if that has no size.
class Label : public Drawable {
public:
    std::string Text;
    /// In the node's units.
    float FontSize = 0.3f;
    bool Bold = true;
    HorizontalAlign Align = HorizontalAlign::Center;
    /// Off by default, because labels often show what players have typed.
    bool RichText = false;

    void Draw(const DrawContext& context) override;

private:
    TextLayout m_layout;
    // What the layout was made from.
    std::string m_laidOutText;
    TextStyle m_laidOutStyle;
    Vec2 m_laidOutBox{0};
};

} // namespace engine
