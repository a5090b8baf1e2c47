#pragma once

#include <filesystem>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

namespace engine {

/// Red, green, blue and alpha, the colours already multiplied by the alpha.
using Pixel = glm::u8vec4;

/// Pixels in memory. As everywhere in the engine, y is up: row 0 is the lowest.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : Size(size), Pixels(static_cast<size_t>(size.x * size.y), Pixel(0)) {}

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y * Size.x + x)]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y * Size.x + x)]; }

    /// Saves it as it looks over black. Creates missing folders, and throws on failure.
    void SavePng(const std::filesystem::path& path) const;

    glm::ivec2 Size{0};
    std::vector<Pixel> Pixels;
};

} // namespace engine
