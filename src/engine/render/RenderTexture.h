#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture;

/// Pixels that a camera draws into and an image shows. It is empty until first drawn, and must go before the window.
class RenderTexture {
public:
    explicit RenderTexture(glm::ivec2 size);
    ~RenderTexture();

    glm::ivec2 Size() const { return m_size; }
    /// Null until first drawn.
    const Texture* Contents() const { return m_texture.get(); }
    Bitmap ReadPixels();

    /// Makes it the target of what is drawn next.
    void Bind();

private:
    glm::ivec2 m_size;
    std::unique_ptr<Texture> m_texture;
    uint32_t m_framebuffer = 0;
    uint32_t m_stencil = 0;
};

} // namespace engine
