#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Program.h"

namespace engine {

class RenderTexture;

/// Hands a finished draw list to OpenGL. Each shader does one small thing, because a software renderer pays for every
/// instruction at every pixel; all else has been settled in the vertices and the atlas.
class Device {
public:
    Device();
    ~Device();

    /// Clears the texture, or without one the window, and draws the list.
    void Draw(const DrawList& list, Color background, RenderTexture* target);

private:
    void Upload(const DrawList& list);
    void ApplyMask(const DrawList& list, MaskId id);
    int WriteStencil(const DrawList& list, MaskId id);
    void ApplyShading(const DrawList::State& state);

    Program m_plain{"plain"};
    Program m_picture{"picture"};
    Program m_dissolve{"dissolve"};
    Program m_mask{"mask"};
    uint32_t m_vertexBuffer = 0;
    uint32_t m_indexBuffer = 0;
};

} // namespace engine
