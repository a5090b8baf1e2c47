/*
 * Checks how text becomes placed glyphs: tags, broken UTF-8, fallback fonts, wrapping, alignment,
 * shrinking and the caret. Most cases arrange a text in a box and turn the layout back into a
 * short string or compare a measure. Expected widths are measured from the same font, so the tests
 * do not depend on its exact numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/text/TextLayout.h"

using namespace engine;

namespace {

/// What is shown, with '?' for anything but ASCII, capitals for what is coloured, and '|' where a line begins.
std::string Describe(const TextLayout& layout) {
    std::string shown;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // Each glyph adds at least one character, so a text that is not empty means that there is
        // a glyph before this one. A change of height between the two marks a new line.
        if (!shown.empty() && glyph.Position.y != (&glyph - 1)->Position.y) {
            shown += '|';
        }
        // Codes from 128 on become '?' before toupper, which must not be given a negative char.
        const char letter = glyph.Code < 128 ? static_cast<char>(glyph.Code) : '?';
        shown += glyph.Color ? static_cast<char>(std::toupper(letter)) : letter;
    }
    return shown;
}

TextLayout Arranged(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout(text, style);
    layout.Arrange(box);
    return layout;
}

TEST(TextLayout, TagsColourAndWhatIsMalformedStaysVisible) {
    // A tag needs six or eight hex digits and its closing bracket, otherwise it stays as text,
    // along with the closing tag that finds no partner. Each byte of a broken sequence gives its
    // own '?': the surrogate ed a0 80 gives three, while the valid four bytes after the blank give
    // one.
    const std::pair<const char*, const char*> kCases[] = {
        {"a<color=#FFF043>b<color=#fee340ff>c</color>d</color>e", "aBCDe"},
        {"<color=#ff0000>never closed", "NEVER CLOSED"},
        {"<color=#ff00>a</color>", "<color=#ff00>a</color>"},
        {"<color=#gggggg>a<color=#ff0000", "<color=#gggggg>a<color=#ff0000"},
        {"a\xff\xc0\x80z\xe2\x82", "a???z??"},
        {"\xed\xa0\x80 \xf0\x9f\x9a\x80", "??? ?"},
        {"", ""},
    };
    for (const auto& [text, expected] : kCases) {
        EXPECT_EQ(Describe(Arranged(text, {}, {100, 100})), expected);
    }
    EXPECT_EQ(TextLayout("<color=#ff0000>é</color>", {}).CharacterCount(), 1);
    // With RichText off, the 15 characters of the tag count as text, while above only the é
    // counts, as one despite its two bytes.
    EXPECT_EQ(TextLayout("<color=#ff0000>", {.RichText = false}).CharacterCount(), 15);
}

TEST(TextLayout, MissingCharactersComeFromTheFallbacks) {
    const TextLayout layout("A★", {});
    EXPECT_NE(layout.Glyphs()[0].Face, layout.Glyphs()[1].Face);
    EXPECT_NE(layout.Glyphs()[1].Index, 0u);

    // The emoji and symbols that players type in chat lines and names, in either weight. Glyph 0 is the empty box.
    for (const bool bold : {false, true}) {
        for (const char* text : {"😀", "🚀", "👍", "🔥", "🎉", "♞", "✈", "⚔"}) {
            const TextLayout symbol(text, {.Bold = bold});
            // Has to stop here on a wrong count, since the next line reads the first glyph.
            ASSERT_EQ(symbol.Glyphs().size(), 1u) << text;
            EXPECT_NE(symbol.Glyphs()[0].Index, 0u) << text << (bold ? " in bold" : "");
        }
    }
}

TEST(TextLayout, WrapsAtBlanksAndOnlyOtherwiseWithinWords) {
    const TextStyle style{.Wrap = true};
    const Vec2 box = TextLayout("000 000", style).Measure();
    // The box is as wide as "000 000". The blank after the second word stays at the end of its
    // line instead of starting the next one.
    EXPECT_EQ(Describe(Arranged("000 000 000", style, box)), "000 000 |000");
    EXPECT_EQ(Describe(Arranged("00000000 0\n0", style, box)), "000000|00 0\n|0");
    // Even a box without any width takes one character per line, so wrapping comes to an end.
    EXPECT_EQ(Describe(Arranged("00", style, {0, 0})), "0|0");
    EXPECT_EQ(Describe(Arranged("000 000 000", {}, box)), "000 000 000");
    EXPECT_FLOAT_EQ(TextLayout("000 000 000", style).Measure(box.x).y, 2 * box.y);
}

TEST(TextLayout, AlignsAndShrinksIntoItsBox) {
    const TextStyle corner{.Align = HorizontalAlign::Right, .VerticalAlign = VerticalAlign::Top};
    EXPECT_LT(glm::distance(Arranged("Fleet ", corner, {300, 200}).Bounds().Max(), Vec2(300, 200)), 0.01f);

    const TextStyle shrinking{.Size = 40, .MinSize = 10, .Wrap = true};
    const float width = TextLayout("Corporation", shrinking).Measure().x;
    EXPECT_EQ(Arranged("Corporation", shrinking, {width, 500}).FontSize(), 40);
    // Half the width needs half the size. Wrapping is on, but the word is shrunk before it may be
    // broken.
    EXPECT_NEAR(Arranged("Corporation", shrinking, {width / 2, 500}).FontSize(), 20, 0.2);
    EXPECT_EQ(Arranged("Corporation", shrinking, {1, 1}).FontSize(), 10);
}

TEST(TextLayout, CaretAndClickAgree) {
    const TextLayout layout = Arranged("aé fi\nx\n", {}, {400, 200});
    // Byte 2 is left out because it lies inside the é. Byte 5 lies between f and i, which a font
    // may join, and byte 9 is the empty line after the last break.
    for (const size_t byte : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
        EXPECT_EQ(layout.ByteAt(layout.CaretAt(byte).Center()), byte);
    }
    // Far above and to the right means the end of the first line, before its line break at byte 6.
    EXPECT_EQ(layout.ByteAt({1000, 1000}), 6u);
    EXPECT_EQ(Arranged("", {}, {400, 200}).CaretAt(0).Center(), Vec2(200, 100));
}

} // namespace
