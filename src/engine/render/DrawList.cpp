/*
 * Collects the triangles of a frame as runs of indices and reorders those runs into draw calls.
 * Reset has to come first, since it creates the mask of the whole target that other masks are
 * clamped to. A change of sort key, dissolve or page first closes the run in progress, so that it
 * is filed under the values it was added with. Finish then copies the indices in sorted order,
 * while the vertices stay where they were added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

void DrawList::Reset(glm::ivec2 targetSize) {
    m_vertices.clear();
    m_indices.clear();
    m_items.clear();
    m_filedIndices = 0;
    m_masks.assign(1, {kNoMask, Vec2(0), Vec2(targetSize)});
}

MaskId DrawList::AddMask(MaskId parent, const Quad& quad, const Texture* shape) {
    Vec2 min = quad[0].Position;
    Vec2 max = min;
    for (const Vertex& corner : quad) {
        min = glm::min(min, corner.Position);
        max = glm::max(max, corner.Position);
    }
    const Mask outer = m_masks[parent];
    // Edges from 10.4 to 250.7 within a parent from 0 to 200 become 10 and 200.
    m_masks.push_back({parent, glm::clamp(glm::round(min), outer.Min, outer.Max),
                       glm::clamp(glm::round(max), outer.Min, outer.Max), shape,
                       static_cast<uint32_t>(m_vertices.size()), shape || outer.NeedsStencil});
    if (shape) {
        m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
    }
    return static_cast<MaskId>(m_masks.size() - 1);
}

void DrawList::Begin(const SortKey& sort, MaskId mask) {
    CloseItem();
    m_sort = sort;
    // Sorting needs every two depths to compare.
    m_sort.Depth = std::isnan(sort.Depth) ? 0 : sort.Depth;
    // This also sets the dissolve back to 0, so the effect ends with the next Begin.
    m_state = {nullptr, mask};
}

void DrawList::SetDissolve(float amount, Color edge) {
    CloseItem();
    m_state.Dissolve = amount;
    m_state.DissolveEdge = edge;
}

void DrawList::SetPage(const Texture* page) {
    // Text calls this for every glyph, so an unchanged page must leave the run open.
    if (page != m_state.Page) {
        CloseItem();
        m_state.Page = page;
    }
}

bool DrawList::IsVisible(Vec2 min, Vec2 max) const {
    const Mask& mask = m_masks[m_state.Mask];
    return max.x > mask.Min.x && max.y > mask.Min.y && min.x < mask.Max.x && min.y < mask.Max.y;
}

void DrawList::AddQuad(const Quad& quad) {
    const auto first = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    const auto first = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (const uint32_t index : indices) {
        m_indices.push_back(first + index);
    }
}

void DrawList::CloseItem() {
    const uint32_t count = static_cast<uint32_t>(m_indices.size()) - m_filedIndices;
    if (count == 0) {
        return;
    }
    // Runs are filed without gaps, so a run that matches the latest item directly follows its
    // indices and can simply lengthen it.
    if (!m_items.empty() && m_items.back().Sort == m_sort && m_items.back().Triangles.Shared == m_state) {
        m_items.back().Triangles.IndexCount += count;
    } else {
        m_items.push_back({m_sort, {m_state, m_filedIndices, count}});
    }
    m_filedIndices += count;
}

void DrawList::Finish() {
    CloseItem();
    // Greater depths come first. The sort is not stable, so the first index settles ties in order
    // of arrival.
    std::ranges::sort(m_items, {}, [](const Item& item) {
        return std::tuple(item.Sort.Layer, item.Sort.Order, -item.Sort.Depth, item.Triangles.FirstIndex);
    });

    m_sortedIndices.clear();
    m_batches.clear();
    for (const Item& item : m_items) {
        const Batch& triangles = item.Triangles;
        // Items with different sort keys can still share a batch here, as only the state has to
        // match.
        if (m_batches.empty() || m_batches.back().Shared != triangles.Shared) {
            m_batches.push_back({triangles.Shared, static_cast<uint32_t>(m_sortedIndices.size())});
        }
        m_batches.back().IndexCount += triangles.IndexCount;
        const auto first = m_indices.begin() + triangles.FirstIndex;
        m_sortedIndices.insert(m_sortedIndices.end(), first, first + triangles.IndexCount);
    }
}

} // namespace engine
