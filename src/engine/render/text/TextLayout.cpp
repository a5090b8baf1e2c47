/*
 * Shapes text once in the constructor, then breaks it into lines and places its glyphs for a given
 * box. Glyph advances and line widths are kept as shares of the font size, so a new size needs new
 * line breaks but no new shaping. Arrange stores the size, lines and glyph positions that CaretAt
 * and ByteAt read, so it has to run before them; Measure stores nothing. The y axis points up, and
 * lines go down from the top.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"

namespace engine {
namespace {

// As shares of the font size. The baseline puts capitals and digits in the middle of their line.
constexpr float kLineHeight = 1.2f;
// Height of the baseline above the line's lower edge: at size 20 a line is 24 pixels high and its
// baseline lies 5.5 above the bottom.
constexpr float kBaseline = 0.275f;

// Text must fit a box of exactly its measured size, whatever rounding did to either.
constexpr float kSlack = 1.0001f;
// Each step halves the range, so eight leave 1/256 of it: between sizes 10 and 40 that is about
// 0.12.
constexpr int kShrinkSteps = 8;

// Control characters count as blanks, the newline among them.
bool IsBlank(char32_t code) {
    return code <= ' ';
}

/// Chinese and Japanese are written without blanks and may break anywhere.
bool IsIdeograph(char32_t code) {
    return code >= 0x2E80 && code <= 0x9FFF;
}

// The part of the spare room that goes to the left of the text.
float Share(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? 0.5f : 1;
}

float Share(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : m_style(style), m_byteCount(text.size()) {
    const std::vector<RichCharacter> characters = DecodeRichText(text, style.RichText);
    m_characterCount = static_cast<int>(characters.size());
    m_glyphs.reserve(characters.size());

    std::vector<uint32_t> run;
    // Each round shapes one run of neighbours that share a font. A run holds at least its first
    // character, so the loop moves on.
    for (size_t first = 0; first < characters.size(); first += run.size()) {
        const Font& font = Font::For(characters[first].Code, style.Bold);
        run.clear();
        for (size_t i = first; i < characters.size() && &Font::For(characters[i].Code, style.Bold) == &font; ++i) {
            // Control characters are shaped as spaces, while the glyph keeps the real code, which
            // BreakLine needs to see a newline.
            run.push_back(std::max(characters[i].Code, U' '));
        }
        for (const Font::ShapedGlyph& shaped : font.Shape(run)) {
            const size_t index = first + shaped.Character;
            const RichCharacter& character = characters[index];
            // Marks without an advance of their own get no letter spacing, so they do not push the
            // next letter further away.
            const float advance = shaped.Advance > 0 ? shaped.Advance + style.LetterSpacing : 0;
            m_glyphs.push_back({&font, shaped.Index, character.Code, static_cast<int>(index), character.Byte,
                                character.Color, advance, shaped.Offset});
        }
    }
}

// Uses the style's full size, never the shrunken one that Arrange may choose.
Vec2 TextLayout::Measure(float width) const {
    return Extent(BreakLines(m_style.Size, width), m_style.Size);
}

void TextLayout::Arrange(Vec2 box) {
    m_fontSize = FittingSize(box);
    m_lines = BreakLines(m_fontSize, box.x);
    const Vec2 extent = Extent(m_lines, m_fontSize);
    // Spare room is split by alignment: text 60 wide centred in a box of 100 starts at 20. For
    // text larger than the box the corner turns negative, so centred text sticks out equally on
    // both sides.
    const Vec2 corner = (box - extent) * Vec2(Share(m_style.Align), Share(m_style.VerticalAlign));
    m_bounds = {corner.x, corner.y, extent.x, extent.y};

    float baseline = corner.y + extent.y - (kLineHeight - kBaseline) * m_fontSize;
    for (Line& line : m_lines) {
        // Each line is aligned by its own width, which leaves out trailing blanks, so these do not
        // pull centred or right-aligned text to the left.
        line.Start = {(box.x - line.Width * m_fontSize) * Share(m_style.Align), baseline};
        Vec2 pen = line.Start;
        for (size_t i = line.Begin; i < line.End; ++i) {
            m_glyphs[i].Position = pen;
            pen.x += m_glyphs[i].Advance * m_fontSize;
        }
        baseline -= kLineHeight * m_style.LineSpacing * m_fontSize;
    }
}

Rect TextLayout::CaretAt(size_t byte) const {
    // Stays in use for empty text, and after a final newline, where the last line is empty and the
    // caret belongs at its start.
    Vec2 pen = m_lines.empty() ? Vec2(0) : m_lines.back().Start;
    // Glyphs are in byte order. A byte inside a tag or a multi-byte character leads to the next
    // glyph.
    if (const auto glyph = std::ranges::lower_bound(m_glyphs, byte, {}, &Glyph::Byte); glyph != m_glyphs.end()) {
        pen = glyph->Position;
    } else if (!m_glyphs.empty() && m_glyphs.back().Code != '\n') {
        pen = m_glyphs.back().Position + Vec2(m_glyphs.back().Advance * m_fontSize, 0);
    }
    return {pen.x, pen.y - kBaseline * m_fontSize, 0, kLineHeight * m_fontSize};
}

size_t TextLayout::ByteAt(Vec2 point) const {
    for (const Line& line : m_lines) {
        const bool isLast = &line == &m_lines.back();
        // Moves on while the point is below this line. Points above the text thus go to the first
        // line, and points below it to the last.
        if (!isLast && point.y < line.Start.y - kBaseline * m_fontSize) {
            continue;
        }
        for (size_t i = line.Begin; i < line.End; ++i) {
            const Glyph& glyph = m_glyphs[i];
            // Behind a line's last glyph, the caret would show on the next line.
            if (point.x < glyph.Position.x + glyph.Advance * m_fontSize / 2 || (!isLast && i + 1 == line.End)) {
                return glyph.Byte;
            }
        }
    }
    return m_byteCount;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float fontSize, float width) const {
    // Converted to shares of the font size, to match the advances: 200 pixels at size 20 give room
    // for 10. Without wrapping only newlines end a line.
    const float room = m_style.Wrap ? width * kSlack / fontSize : kUnbounded;
    // Even empty text gets one line; Extent depends on that, as it takes a maximum over the lines.
    // BreakLine takes at least one glyph while any remain, so the loop ends.
    std::vector<Line> lines{BreakLine(0, room)};
    while (lines.back().End < m_glyphs.size()) {
        lines.push_back(BreakLine(lines.back().End, room));
    }
    if (!m_glyphs.empty() && m_glyphs.back().Code == '\n') {
        lines.push_back({m_glyphs.size(), m_glyphs.size()});
    }
    return lines;
}

// Takes glyphs until one sticks out, then goes back to the last place to break. With advances of
// 0.5, no letter spacing and room for 2, "ab cd" reaches 2.5 at "d", so the line ends behind the
// blank with a width of 1.
TextLayout::Line TextLayout::BreakLine(size_t begin, float room) const {
    Line line{begin, begin};
    std::optional<Line> upToLastBreak;
    float pen = 0;
    while (line.End < m_glyphs.size()) {
        const Glyph& glyph = m_glyphs[line.End];
        pen += glyph.Advance;
        // Blanks neither widen a line nor overflow it; they hang over its end.
        if (!IsBlank(glyph.Code)) {
            // The spacing behind the last letter is not part of the visible width.
            const float width = pen - m_style.LetterSpacing;
            if (width > room && line.End > begin) {
                // Marks only the line that is cut right here. An earlier break was copied before
                // this, so it is returned with the flag unset.
                line.SplitsWord = true;
                return upToLastBreak.value_or(line);
            }
            line.Width = width;
        }
        ++line.End;
        if (glyph.Code == '\n') {
            break;
        }
        // `End` has already moved on, so the blank, hyphen or ideograph stays on the line it ends.
        if (IsBlank(glyph.Code) || glyph.Code == '-' || IsIdeograph(glyph.Code)) {
            upToLastBreak = line;
        }
    }
    return line;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines, float fontSize) const {
    const float width = std::ranges::max(lines, {}, &Line::Width).Width;
    // The first line counts in full and the others by their spacing: two lines at spacing 1.5 and
    // size 20 are 1.2 * 2.5 * 20 = 60 high.
    const float height = kLineHeight * (1 + static_cast<float>(lines.size() - 1) * m_style.LineSpacing);
    return Vec2(width, height) * fontSize;
}

float TextLayout::FittingSize(Vec2 box) const {
    const auto fits = [&](float size) {
        const std::vector<Line> lines = BreakLines(size, box.x);
        const Vec2 extent = Extent(lines, size);
        // The room between lines may stick out: only the letters have to fit.
        const float letterHeight = extent.y - (kLineHeight - 1) * size;
        // A single line at size 20 is 24 high but counts as 20 here. A size that would cut a word
        // in two does not fit either.
        return extent.x <= box.x * kSlack && letterHeight <= box.y * kSlack &&
               std::ranges::none_of(lines, &Line::SplitsWord);
    };
    // A minimum of zero or less, or one not below the normal size, turns shrinking off.
    if (m_style.MinSize <= 0 || m_style.MinSize >= m_style.Size || fits(m_style.Size)) {
        return m_style.Size;
    }
    // The minimum is not tested: when nothing larger fits, it is the answer even if the text
    // sticks out.
    float fitting = m_style.MinSize;
    float tooLarge = m_style.Size;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

} // namespace engine
