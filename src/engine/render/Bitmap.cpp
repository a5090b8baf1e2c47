/*
 * Writes a bitmap as a PNG file without alpha, through SDL_image.
 */
#include "engine/render/Bitmap.h"

#include <stdexcept>

#include <SDL_image.h>

namespace engine {

void Bitmap::SavePng(const std::filesystem::path& path) const {
    std::vector<glm::u8vec3> topDown;
    topDown.reserve(Pixels.size());
    // PNG starts with the top row, while row 0 here is the lowest.
    for (int y = Size.y - 1; y >= 0; --y) {
        for (int x = 0; x < Size.x; ++x) {
            // Dropping the alpha of premultiplied colours equals blending over black.
            topDown.emplace_back(At(x, y));
        }
    }
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // The surface borrows the pixels of topDown, which must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), Size.x, Size.y, 24, Size.x * 3, SDL_PIXELFORMAT_RGB24);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        throw std::runtime_error("Cannot save " + path.string() + ": " + SDL_GetError());
    }
}

} // namespace engine
