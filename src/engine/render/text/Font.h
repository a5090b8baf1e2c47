#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// One typeface file. Its measures are shares of the font size, so text is shaped once for every size.
class Font {
public:
    struct ShapedGlyph {
        uint32_t Index;
        /// Which of the characters given it shows.
        size_t Character;
        float Advance;
        glm::vec2 Offset;
    };

    struct GlyphImage {
        Bitmap Pixels;
        /// From the pen to the lower left corner.
        glm::ivec2 Bearing{0};
    };

    /// The main typeface, or the first of the fallback and the symbols that has the character.
    static const Font& For(char32_t character, bool bold);

    /// Throws when the file cannot be read.
    explicit Font(const char* file);
    ~Font();

    /// Always left to right, and without ligatures, so that the caret can stand between any two letters.
    std::vector<ShapedGlyph> Shape(std::span<const uint32_t> characters) const;
    /// In white, moved right by `shift`, a fraction of a pixel.
    GlyphImage Rasterise(uint32_t glyph, float pixelSize, float shift) const;

private:
    struct Face;

    bool Has(char32_t character) const;

    std::unique_ptr<Face> m_face;
};

} // namespace engine
