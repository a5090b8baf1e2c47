#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture;

/// Where some pixels lie on the graphics device.
struct AtlasRegion {
    /// A picture is divided into this many rows and columns to find its empty parts.
    static constexpr int kTilesPerSide = 16;

    const Texture* Page = nullptr;
    Rect Uv;
    /// For a large picture that is mostly empty, such as a ring, the tiles that are not. Else there are none.
    std::vector<glm::u8vec2> CoveredTiles;

    /// The texture coordinates of a point given in fractions of the region.
    Vec2 At(Vec2 point) const { return {Uv.x + point.x * Uv.width, Uv.y + point.y * Uv.height}; }
};

/// Packs small bitmaps into a few large textures, in shelves of similar height.
class AtlasPages {
public:
    static constexpr int kPageWidth = 2048;
    static constexpr int kFirstPageHeight = 1040;
    /// Later pages are lower, because making a large one in the middle of a frame would stall it.
    static constexpr int kLaterPageHeight = 520;

    /// What surrounds a bitmap, where filtering reaches past its edge.
    enum class Border { Repeated, Clear };

    AtlasPages();
    ~AtlasPages();

    /// The bitmap must be smaller than a later page.
    AtlasRegion Add(const Bitmap& bitmap, Border border);
    int64_t PixelCount() const;
    /// Keeps the first page, to fill it anew.
    void Clear();

private:
    struct Shelf {
        Texture* Page;
        /// Where the next bitmap goes.
        glm::ivec2 Cursor;
        int Height;
    };

    Shelf& ShelfFor(glm::ivec2 size);

    std::vector<std::unique_ptr<Texture>> m_pages;
    std::vector<Shelf> m_shelves;
    /// Of the last page.
    int m_usedHeight = 0;
};

} // namespace engine
