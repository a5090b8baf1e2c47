#pragma once

#include <optional>
#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/scene/TextKey.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A text in its node's rectangle. It wraps, and shrinks when it still does not fit. Pointers pass through it.
class Text : public Graphic {
public:
    static constexpr bool kIsElement = true;

    Text() { BlocksPointer = false; }

    /// What is shown, in UTF-8.
    std::string Value;
    /// Fills Value when the component is created.
    TextKey Key;

    float FontSize = 32;
    /// How far it may shrink; 0 keeps the size.
    float MinFontSize = 20;
    bool Bold = false;
    bool Wrap = true;
    /// Whether <color=#RRGGBB[AA]> and </color> are tags. Switch it off for what players have typed.
    bool RichText = true;
    HorizontalAlign Align = HorizontalAlign::Center;
    engine::VerticalAlign VerticalAlign = VerticalAlign::Middle;
    /// As a share of the font size.
    float LetterSpacing = 0;
    float LineSpacing = 1;
    /// Negative for all. The hidden ones keep their room.
    int MaxVisibleCharacters = -1;

    void SetText(std::string text);
    /// Shows the localised text of that key.
    void SetKey(std::string key);
    /// Tags do not count.
    int CharacterCount() { return Shaped().CharacterCount(); }

    /// The glyphs as they stand in the rectangle now, measured from its lower left corner.
    const TextLayout& Arranged();

    float NaturalExtent(int axis) override;
    bool IsSeen() const override { return Color.a > 0 && !Value.empty(); }
    void Draw(const DrawContext& context) override;

protected:
    void OnCreated() override;

private:
    /// Shapes the text again if it or its style has changed.
    const TextLayout& Shaped();

    TextLayout m_layout;
    std::string m_shapedValue;
    std::optional<TextStyle> m_shapedStyle;
    std::optional<Vec2> m_arrangedBox;
    float m_naturalWidth = 0;
    /// A width, and the height that the text needs at it.
    std::optional<Vec2> m_wrappedSize;
};

} // namespace engine
