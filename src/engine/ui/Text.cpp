/*
 * Shapes text, arranges it in the node's rectangle and draws it, redoing only what has changed.
 * Shaped compares the value and style with those last used, so the public fields can be written
 * freely without a notice. Arranged and NaturalExtent must call it first, because it discards
 * their cached results.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Text, Value, Key, FontSize, MinFontSize, Bold, Wrap, RichText, Align, VerticalAlign, LetterSpacing,
                 LineSpacing, MaxVisibleCharacters);

void Text::OnCreated() {
    if (Key) {
        Value = Key.Resolve();
    }
}

void Text::SetText(std::string text) {
    Key = {};
    Value = std::move(text);
}

void Text::SetKey(std::string key) {
    Key.Key = std::move(key);
    Value = Key.Resolve();
}

const TextLayout& Text::Shaped() {
    const TextStyle style{.Size = FontSize,
                          .MinSize = MinFontSize,
                          .Bold = Bold,
                          .Wrap = Wrap,
                          .RichText = RichText,
                          .Align = Align,
                          .VerticalAlign = VerticalAlign,
                          .LetterSpacing = LetterSpacing,
                          .LineSpacing = LineSpacing};
    if (style != m_shapedStyle || Value != m_shapedValue) {
        m_layout = TextLayout(Value, style);
        m_shapedStyle = style;
        m_shapedValue = Value;
        // Measured without a width to wrap at, so it holds for as long as the shaping does.
        m_naturalWidth = m_layout.Measure().x;
        m_arrangedBox.reset();
        m_wrappedSize.reset();
    }
    return m_layout;
}

const TextLayout& Text::Arranged() {
    Shaped();
    // An empty box differs from any size, so new shaping leads to a new arrangement.
    if (m_arrangedBox != GetNode().Size()) {
        m_arrangedBox = GetNode().Size();
        m_layout.Arrange(*m_arrangedBox);
    }
    return m_layout;
}

float Text::NaturalExtent(int axis) {
    Shaped();
    if (axis == 0) {
        return m_naturalWidth;
    }
    // The height is that at the node's present width, so a layout must settle widths before it
    // asks for heights.
    if (const float width = GetNode().Width(); !m_wrappedSize || m_wrappedSize->x != width) {
        m_wrappedSize = Vec2(width, m_layout.Measure(width).y);
    }
    return m_wrappedSize->y;
}

void Text::Draw(const DrawContext& context) {
    if (IsSeen()) {
        Painter(context, GetNode().WorldMatrix())
            .DrawText(Arranged(), GetNode().LocalRect().Position(), MakePaint(), MaxVisibleCharacters);
    }
}

} // namespace engine
