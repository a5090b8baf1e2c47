#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/world/Drawable.h"

namespace engine {

/// Flat triangles that code makes, with a colour at each corner, in the node's units.
class Mesh : public Drawable {
public:
    std::vector<MeshVertex> Vertices;
    /// Three indices into the vertices for each, wound either way. With an index out of range nothing is drawn.
    std::vector<uint32_t> Triangles;

    void Draw(const DrawContext& context) override;
};

} // namespace engine
