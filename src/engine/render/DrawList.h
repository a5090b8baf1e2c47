#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/scene/Color.h"

namespace engine {

class Texture;

/// All the triangles of one frame, world and interface alike, in pixels of the target. They arrive in tree order;
/// Finish sorts them and joins neighbours that share their state into batches, one draw call each.
class DrawList {
public:
    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        /// Premultiplied; red is the lowest byte.
        uint32_t Color;
    };
    using Quad = std::array<Vertex, 4>;

    /// What cannot change within a draw call.
    struct State {
        /// Null for plain colour.
        const Texture* Page = nullptr;
        MaskId Mask = kNoMask;
        float Dissolve = 0;
        Color DissolveEdge;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State Shared;
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    struct Mask {
        MaskId Parent = kNoMask;
        /// Whole pixels, within those of the parent.
        Vec2 Min{};
        Vec2 Max{};
        /// With a shape, the quad at FirstVertex is drawn into the stencil buffer.
        const Texture* Shape = nullptr;
        uint32_t FirstVertex = 0;
        /// Whether this mask or a parent has a shape.
        bool NeedsStencil = false;
    };

    /// Forgets the last frame, but keeps its memory.
    void Reset(glm::ivec2 targetSize);
    /// The quad's bounds alone count when there is no shape.
    MaskId AddMask(MaskId parent, const Quad& quad, const Texture* shape);

    /// Says how the triangles that follow are sorted and masked.
    void Begin(const SortKey& sort, MaskId mask);
    void SetDissolve(float amount, Color edge);
    void SetPage(const Texture* page);
    /// Whether anything within these bounds can show through the current mask.
    bool IsVisible(Vec2 min, Vec2 max) const;

    /// The corners go around the quad.
    void AddQuad(const Quad& quad);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

    void Finish();

    glm::ivec2 TargetSize() const { return m_masks.front().Max; }
    const Mask& GetMask(MaskId id) const { return m_masks[id]; }
    std::span<const Vertex> Vertices() const { return m_vertices; }
    std::span<const uint32_t> Indices() const { return m_sortedIndices; }
    std::span<const Batch> Batches() const { return m_batches; }

private:
    struct Item {
        SortKey Sort;
        Batch Triangles;
    };

    /// Files the indices added since the last call under the current sort key and state.
    void CloseItem();

    SortKey m_sort;
    State m_state;
    uint32_t m_filedIndices = 0;

    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Item> m_items;
    /// The first is the whole target.
    std::vector<Mask> m_masks;

    std::vector<uint32_t> m_sortedIndices;
    std::vector<Batch> m_batches;
};

} // namespace engine
