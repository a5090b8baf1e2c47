/*
 * Allocates a fixed-size RGBA texture and copies bitmaps into parts of it; construction and Write
 * both leave it bound.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace engine {

Texture::Texture(glm::ivec2 size) : m_size(size) {
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    // There is a single level, so the minifying filter must be one that needs no mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &m_id);
}

// The bitmap must lie wholly inside the texture, or OpenGL rejects the copy.
void Texture::Write(glm::ivec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Size.x, bitmap.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels.data());
}

} // namespace engine
