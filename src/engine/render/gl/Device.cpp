/*
 * Plays a draw list back through OpenGL: it binds and clears the target, uploads all vertices and
 * indices at once, then runs through the batches in order, changing clipping and shader as they
 * ask. The code leans on OpenGL's global state. Both buffers stay bound from the constructor on,
 * and the clipping set for one batch lasts until a batch with another mask arrives.
 */
#include "engine/render/gl/Device.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Texture.h"

namespace engine {
namespace {

/// As numbered in pixels.vert.
enum Attribute : GLuint { kPosition, kUv, kColor };

const void* BufferOffset(size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into a buffer as a pointer.
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

Device::Device() {
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // glVertexAttribPointer records whichever buffer is bound to GL_ARRAY_BUFFER at the time of
    // the call, so this has to come before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);

    using Vertex = DrawList::Vertex;
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Uv)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Color)));
    for (const Attribute attribute : {kPosition, kUv, kColor}) {
        glEnableVertexAttribArray(attribute);
    }

    // With premultiplied alpha, light is simply colour of no alpha, so it shares batches with everything else.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void Device::Draw(const DrawList& list, Color background, RenderTexture* target) {
    if (target) {
        target->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, list.TargetSize().x, list.TargetSize().y);
    // glClear obeys the scissor rectangle, and the previous list may have left one set, so
    // clipping is switched off before the clear.
    MaskId mask = kNoMask;
    ApplyMask(list, mask);
    // Premultiplied, as the blending expects: red 1 at alpha 0.5 is cleared to as 0.5.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT);

    // This must precede the batches, because the stencil shapes are drawn from the same vertex
    // buffer as the pictures.
    Upload(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.Shared.Mask != mask) {
            mask = batch.Shared.Mask;
            ApplyMask(list, mask);
        }
        // Comes after ApplyMask, which may leave the mask shader in use and a mask's texture
        // bound.
        ApplyShading(batch.Shared);
        // OpenGL wants the start in bytes, so a batch whose first index is 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.FirstIndex * sizeof(uint32_t)));
    }
}

void Device::Upload(const DrawList& list) {
    const auto upload = [](GLenum buffer, auto items) {
        glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
    };
    upload(GL_ARRAY_BUFFER, list.Vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());

    // Clip space spans 2 units, so in a target 800 pixels wide, 400 pixels scale to 1. A uniform
    // belongs to its own program, hence the loop over all four.
    const Vec2 pixelToClip = 2.0f / Vec2(list.TargetSize());
    for (const Program* program : {&m_plain, &m_picture, &m_dissolve, &m_mask}) {
        program->Use();
        glUniform2f(program->Uniform("pixelToClip"), pixelToClip.x, pixelToClip.y);
    }
}

void Device::ApplyMask(const DrawList& list, MaskId id) {
    glDisable(GL_STENCIL_TEST);
    if (id == kNoMask) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const DrawList::Mask& mask = list.GetMask(id);
    const glm::ivec2 corner = mask.Min;
    // glScissor rejects negative sizes, so a mask whose maximum lies below its minimum becomes an
    // empty rectangle.
    const glm::ivec2 size = glm::max(mask.Max - mask.Min, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    if (!mask.NeedsStencil) {
        return;
    }

    glEnable(GL_STENCIL_TEST);
    // The scissor rectangle set above limits this clear as well, so only the mask's own area is
    // wiped.
    glClear(GL_STENCIL_BUFFER_BIT);
    // The shapes must leave no colour behind; they only raise the stencil count.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    m_mask.Use();
    const int shapes = WriteStencil(list, id);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Only pixels covered by all the shapes pass. With one shape inside a parent's shape the
    // reference is 2, so a pixel that just one of them covers holds 1 and is skipped.
    glStencilFunc(GL_EQUAL, shapes, 0xFF);
}

/// Counts at each pixel the shapes of this mask and its parents that cover it, and returns how many there are.
int Device::WriteStencil(const DrawList& list, MaskId id) {
    int shapes = 0;
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    for (; id != kNoMask; id = list.GetMask(id).Parent) {
        // A mask without a shape is not counted either; otherwise no pixel could reach the total.
        if (const DrawList::Mask& mask = list.GetMask(id); mask.Shape) {
            glBindTexture(GL_TEXTURE_2D, mask.Shape->Id());
            glDrawArrays(GL_TRIANGLE_FAN, static_cast<GLint>(mask.FirstVertex), 4);
            ++shapes;
        }
    }
    return shapes;
}

void Device::ApplyShading(const DrawList::State& state) {
    if (!state.Page) {
        m_plain.Use();
        return;
    }
    glBindTexture(GL_TEXTURE_2D, state.Page->Id());
    if (state.Dissolve <= 0) {
        m_picture.Use();
        return;
    }
    m_dissolve.Use();
    glUniform1f(m_dissolve.Uniform("amount"), state.Dissolve);
    glUniform3f(m_dissolve.Uniform("edge"), state.DissolveEdge.r, state.DissolveEdge.g, state.DissolveEdge.b);
}

} // namespace engine
