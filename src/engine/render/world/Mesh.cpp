/*
 * Passes the vertices and triangles to a painter in the node's space.
 */
#include "engine/render/world/Mesh.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Mesh);

void Mesh::Draw(const DrawContext& context) {
    MakePainter(context).DrawMesh(Vertices, Triangles, MakePaint());
}

} // namespace engine
