/*
 * Gives drawing an off-screen target whose texture, stencil buffer and framebuffer are all made by
 * the first Bind, so until then there is nothing to read or delete.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Texture.h"

namespace engine {

// Zero and negative sides become 1, so the storage is never asked for with an empty size.
RenderTexture::RenderTexture(glm::ivec2 size) : m_size(glm::max(size, 1)) {}

RenderTexture::~RenderTexture() {
    if (m_texture) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_stencil);
    }
}

// Before the first draw this returns the bitmap just as it was constructed. Afterwards it leaves
// this framebuffer bound.
Bitmap RenderTexture::ReadPixels() {
    Bitmap bitmap(m_size);
    if (m_texture) {
        Bind();
        glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    }
    return bitmap;
}

void RenderTexture::Bind() {
    if (m_texture) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        return;
    }
    m_texture = std::make_unique<Texture>(m_size);
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_size.x, m_size.y);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
}

} // namespace engine
