/*
 * Packs bitmaps side by side on horizontal shelves and uploads them as they come. Add frames a
 * bitmap with a border of one pixel, has ShelfFor find or open a shelf for the framed size, and
 * moves that shelf's cursor to the right. New shelves open on the last page, while older ones go
 * on filling. Clear gives up all regions handed out before.
 */
#include "engine/render/AtlasPages.h"

#include <algorithm>

#include "engine/render/gl/Texture.h"

namespace engine {
namespace {

constexpr int kShelfHeightStep = 8;

Bitmap WithBorder(const Bitmap& bitmap, AtlasPages::Border border) {
    Bitmap framed(bitmap.Size + 2);
    for (int y = -1; y <= bitmap.Size.y; ++y) {
        // Rows -1 and Size.y lie in the border and take the nearest real row. With a clear border
        // they are skipped and keep the zeros that Bitmap starts with.
        const int row = std::clamp(y, 0, bitmap.Size.y - 1);
        if (border == AtlasPages::Border::Repeated) {
            framed.At(0, y + 1) = bitmap.At(0, row);
            framed.At(bitmap.Size.x + 1, y + 1) = bitmap.At(bitmap.Size.x - 1, row);
        } else if (row != y) {
            continue;
        }
        std::copy_n(&bitmap.At(0, row), bitmap.Size.x, &framed.At(1, y + 1));
    }
    return framed;
}

} // namespace

AtlasPages::AtlasPages() {
    m_pages.push_back(std::make_unique<Texture>(glm::ivec2(kPageWidth, kFirstPageHeight)));
}

AtlasPages::~AtlasPages() = default;

AtlasRegion AtlasPages::Add(const Bitmap& bitmap, Border border) {
    const Bitmap framed = WithBorder(bitmap, border);
    Shelf& shelf = ShelfFor(framed.Size);
    shelf.Page->Write(shelf.Cursor, framed);
    // Steps over the border, so the region covers the bitmap alone.
    const Vec2 corner(shelf.Cursor + 1);
    shelf.Cursor.x += framed.Size.x;
    const Vec2 pageSize(shelf.Page->Size());
    return {shelf.Page, Rect::FromCorners(corner / pageSize, (corner + Vec2(bitmap.Size)) / pageSize)};
}

int64_t AtlasPages::PixelCount() const {
    return kPageWidth * (kFirstPageHeight + (std::ssize(m_pages) - 1) * kLaterPageHeight);
}

void AtlasPages::Clear() {
    m_shelves.clear();
    m_pages.resize(1);
    m_usedHeight = 0;
}

AtlasPages::Shelf& AtlasPages::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : m_shelves) {
        // A height of 21 is rounded to 24 and accepts shelves from 24 to 36, which limits the
        // space wasted above it.
        if (shelf.Height >= height && shelf.Height <= height * 3 / 2 && shelf.Cursor.x + size.x <= kPageWidth) {
            return shelf;
        }
    }
    if (m_usedHeight + height > m_pages.back()->Size().y) {
        m_pages.push_back(std::make_unique<Texture>(glm::ivec2(kPageWidth, kLaterPageHeight)));
        m_usedHeight = 0;
    }
    m_shelves.push_back({m_pages.back().get(), {0, m_usedHeight}, height});
    m_usedHeight += height;
    // Valid until another shelf is added, as the vector may then move.
    return m_shelves.back();
}

} // namespace engine
