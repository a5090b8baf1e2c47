/*
 * Draws text through a layout that is kept between frames and rebuilt only when its inputs change.
 */
#include "engine/render/world/Label.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Label, Text, FontSize, Bold, Align, RichText);

void Label::Draw(const DrawContext& context) {
    const Rect box = GetNode().LocalRect();
    const TextStyle style{.Size = FontSize, .Bold = Bold, .RichText = RichText, .Align = Align};
    // Colour is not compared because it only enters through the paint, so fading a label costs no
    // new shaping.
    if (Text != m_laidOutText || style != m_laidOutStyle || box.Size() != m_laidOutBox) {
        m_laidOutText = Text;
        m_laidOutStyle = style;
        m_laidOutBox = box.Size();
        m_layout = TextLayout(Text, style);
        m_layout.Arrange(box.Size());
    }
    MakePainter(context).DrawText(m_layout, box.Position(), MakePaint());
}

} // namespace engine
