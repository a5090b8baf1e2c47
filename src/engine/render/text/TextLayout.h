#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Color.h"
#include "engine/scene/FieldText.h"

namespace engine {

class Font;

enum class HorizontalAlign : uint8_t { Left, Center, Right };
ENGINE_ENUM(HorizontalAlign, Left, Center, Right)

enum class VerticalAlign : uint8_t { Top, Middle, Bottom };
ENGINE_ENUM(VerticalAlign, Top, Middle, Bottom)

struct TextStyle {
    /// The height of the font's em square, in the units of the box.
    float Size = 32;
    /// Above 0, the text shrinks as far as this size to fit its box.
    float MinSize = 0;
    bool Bold = false;
    bool Wrap = false;
    /// Whether <color=#RRGGBB[AA]> and </color> are tags or plain text.
    bool RichText = true;
    HorizontalAlign Align = HorizontalAlign::Center;
    engine::VerticalAlign VerticalAlign = VerticalAlign::Middle;
    /// Added after each character, as a share of the size.
    float LetterSpacing = 0;
    /// Multiplies the distance between lines.
    float LineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text shaped into glyphs once, which can then be measured and arranged in boxes cheaply. Characters that the
/// main font lacks come from the fallback. A malformed tag is shown as written, and a malformed byte as U+FFFD.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    struct Glyph {
        const Font* Face = nullptr;
        uint32_t Index = 0;
        /// Its character's code, place among the characters shown, and place in the text in bytes.
        char32_t Code = 0;
        int Character = 0;
        size_t Byte = 0;
        std::optional<engine::Color> Color;
        /// As shares of the font size.
        float Advance = 0;
        Vec2 Offset{};
        /// The pen on the baseline, from the box's lower left corner. Set by Arrange.
        Vec2 Position{};
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    /// The room it needs at full size, wrapped at `width` if the style wraps.
    Vec2 Measure(float width = kUnbounded) const;
    /// Wraps, shrinks and aligns it in a box. What still does not fit sticks out.
    void Arrange(Vec2 box);

    const std::vector<Glyph>& Glyphs() const { return m_glyphs; }
    /// Tags do not count.
    int CharacterCount() const { return m_characterCount; }

    // These describe the last arrangement.
    float FontSize() const { return m_fontSize; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    /// What the lines cover, from the box's lower left corner.
    const Rect& Bounds() const { return m_bounds; }
    /// A rectangle of no width and a line's height, before the character that begins at `byte`.
    Rect CaretAt(size_t byte) const;
    /// The byte before which the caret belongs after a click at `point`.
    size_t ByteAt(Vec2 point) const;

private:
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        /// As a share of the font size, without trailing blanks.
        float Width = 0;
        Vec2 Start{};
        bool SplitsWord = false;
    };

    std::vector<Line> BreakLines(float fontSize, float width) const;
    Line BreakLine(size_t begin, float room) const;
    Vec2 Extent(const std::vector<Line>& lines, float fontSize) const;
    float FittingSize(Vec2 box) const;

    TextStyle m_style;
    std::vector<Glyph> m_glyphs;
    size_t m_byteCount = 0;
    int m_characterCount = 0;
    std::vector<Line> m_lines;
    float m_fontSize = 0;
    Rect m_bounds{};
};

} // namespace engine
