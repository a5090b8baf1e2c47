/*
 * Opens each font file twice, with HarfBuzz to turn characters into placed glyphs and with
 * FreeType to look characters up and draw glyph images. A caller picks a font with For, passes it
 * a run of characters through Shape, and hands the resulting glyph indices to Rasterise on that
 * same font, since an index means nothing in another one. Shaping is independent of size; pixels
 * enter only in Rasterise.
 */
#include "engine/render/text/Font.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include <freetype/freetype.h>
#include <hb.h>

#include "BuildPaths.h"

namespace engine {
namespace {

// FreeType takes sizes and shifts in 64ths of a pixel, so a shift of 0.25 becomes 16.
constexpr float kFixedPointOne = 64;

/// Light strokes on a dark ground look starved when coverage is blended linearly, so thin coverage is lifted.
uint8_t Embolden(uint8_t coverage) {
    // Worked out once, on first use. Coverage 0 and 255 stay as they are, while 64 becomes 84 and
    // 128 becomes 147.
    static const std::array<uint8_t, 256> table = [] {
        constexpr double kGamma = 0.8;
        std::array<uint8_t, 256> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<uint8_t>(std::lround(std::pow(static_cast<double>(i) / 255, kGamma) * 255));
        }
        return values;
    }();
    return table[coverage];
}

} // namespace

// Owns the handles of both libraries. FT_Done_FreeType also frees the faces opened from its
// library, so Outlines needs no call of its own. The null defaults let a Face be destroyed when
// loading stops halfway.
struct Font::Face {
    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr;
    hb_font_t* Shaper = nullptr;

    ~Face() {
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library);
    }
};

// Tries the fonts in order of preference, loading each group only when a character first gets that
// far. The fonts are static, so a reference stays good and its address identifies the font, which
// TextLayout uses to split text into runs.
const Font& Font::For(char32_t character, bool bold) {
    using namespace build_paths;
    static const Font main[] = {Font(kFontRegular), Font(kFontBold)};
    // Control characters such as a newline stay with the main font, so they do not set off a
    // search through the others.
    if (character < ' ' || main[bold].Has(character)) {
        return main[bold];
    }
    static const Font fallback[] = {Font(kFallbackFontRegular), Font(kFallbackFontBold)};
    if (fallback[bold].Has(character)) {
        return fallback[bold];
    }
    // A regular glyph is better than none when the bold fallback lacks the character.
    if (fallback[false].Has(character)) {
        return fallback[false];
    }
    // Emoji and symbols, in outline and so in the text's colour. It has no bold.
    static const Font symbols(kSymbolFont);
    // What none has shows as the fallback's empty box.
    return symbols.Has(character) ? symbols : fallback[false];
}

Font::Font(const char* file) : m_face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&m_face->Library) != 0 || FT_New_Face(m_face->Library, file, 0, &m_face->Outlines) != 0) {
        throw std::runtime_error(std::string("Cannot load the font ") + file);
    }
    hb_blob_t* blob = hb_blob_create_from_file(file);
    hb_face_t* face = hb_face_create(blob, 0);
    m_face->Shaper = hb_font_create(face);
    // The HarfBuzz font keeps its own reference to the face, and the face to the blob, so these
    // two can be released here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() = default;

// Glyph 0 is the font's picture for a missing character.
bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(m_face->Outlines, character) != 0;
}

std::vector<Font::ShapedGlyph> Font::Shape(std::span<const uint32_t> characters) const {
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), characters.data(), static_cast<int>(characters.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset; it would otherwise choose
    // right to left for scripts such as Arabic.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_face->Shaper, buffer.get(), &kNoLigatures, 1);

    // After shaping, `codepoint` holds a glyph index and `cluster` the position of the character
    // it came from. The number of glyphs may differ from the number of characters.
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // Positions come in the font's own units: an advance of 600 in an em of 1000 is 0.6, or 12
    // pixels at size 20.
    const float em = m_face->Outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / em,
                          glm::vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

Font::GlyphImage Font::Rasterise(uint32_t glyph, float pixelSize, float shift) const {
    FT_Face face = m_face->Outlines;
    FT_Vector delta{std::lround(shift * kFixedPointOne), 0};
    // The transform stays on the face after the call, so each call has to set it anew, even for a
    // shift of 0.
    FT_Set_Transform(face, nullptr, &delta);
    // Light hinting only moves edges vertically, so the shaped advances stay true.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * kFixedPointOne), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    const glm::ivec2 size(source.width, source.rows);
    // `bitmap_top` measures from the baseline up to the top edge, so taking off the height gives
    // the lower edge: a top of 10 with 13 rows gives -3.
    GlyphImage image{Bitmap(size), {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}};
    for (int row = 0; row < size.y; ++row) {
        for (int x = 0; x < size.x; ++x) {
            // FreeType's first row is the top one and goes to the bitmap's last row. Rows are
            // `pitch` bytes apart, which can be more than the width.
            image.Pixels.At(x, size.y - 1 - row) = Pixel(Embolden(source.buffer[row * source.pitch + x]));
        }
    }
    return image;
}

} // namespace engine
