#pragma once

#include <future>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/render/AtlasPages.h"
#include "engine/render/Paint.h"

namespace engine {

class Font;
class Picture;

/// Rasterises pictures and glyphs the first time they are needed at a size, and keeps the pixels on the graphics
/// device. Small ones share pages, so that they share draw calls. What it returns is valid until the next BeginFrame.
class Atlas {
public:
    /// A glyph is rasterised at this many horizontal positions within a pixel.
    static constexpr int kGlyphPhases = 3;

    /// What to do when a large picture is needed at a new size.
    enum class Resizing { AtOnce, InBackground };

    struct Glyph {
        /// Without a page, there is nothing to draw.
        AtlasRegion Region;
        /// In pixels from the pen.
        Rect Bounds;
    };

    Atlas();
    ~Atlas();

    /// Takes up finished work, and makes room if too much has gathered.
    void BeginFrame(glm::ivec2 targetSize, Resizing resizing);

    const AtlasRegion& Get(const Picture& picture, float pixelsPerUnit, Filter filter);
    const Glyph& Get(const Font& font, uint32_t glyph, float pixelSize, int phase);
    /// Plain white on a shared page.
    const AtlasRegion& White() const { return m_white; }

private:
    struct Raster {
        int Width;
        engine::Filter Filter;
        AtlasRegion Region;
        /// Set for one that is too large for a shared page.
        std::unique_ptr<Texture> OwnPage;
        int64_t LastUsed = 0;
    };

    struct Job {
        const Picture* Source;
        engine::Filter Filter;
        std::future<Bitmap> Result;
    };

    struct GlyphKey {
        const Font* Face;
        uint32_t Index;
        uint32_t SizeAndPhase;

        bool operator==(const GlyphKey&) const = default;
    };

    struct GlyphHash {
        size_t operator()(const GlyphKey& key) const;
    };

    int WidthFor(const Picture& picture, float pixelsPerUnit) const;
    Raster* Nearest(const Picture& picture, int width, Filter filter);
    Raster& Store(const Picture& picture, Filter filter, const Bitmap& bitmap);
    void StartJob(const Picture& picture, int width, Filter filter);
    void DropIdleRasters();
    void Reset();

    AtlasPages m_pages;
    AtlasRegion m_white;
    std::unordered_map<const Picture*, std::list<Raster>> m_rasters;
    std::unordered_map<GlyphKey, Glyph, GlyphHash> m_glyphs;
    std::list<Job> m_jobs;

    Resizing m_resizing = Resizing::AtOnce;
    int m_longestSide = 0;
    int64_t m_frame = 0;
    int64_t m_ownPagePixels = 0;
};

} // namespace engine
