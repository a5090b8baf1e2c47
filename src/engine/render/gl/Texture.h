#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"

namespace engine {

/// Pixels on the graphics device, sampled bilinearly and clamped at the edges.
class Texture {
public:
    /// The contents are undefined until written.
    explicit Texture(glm::ivec2 size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Write(glm::ivec2 corner, const Bitmap& bitmap);

    uint32_t Id() const { return m_id; }
    glm::ivec2 Size() const { return m_size; }

private:
    uint32_t m_id = 0;
    glm::ivec2 m_size;
};

} // namespace engine
