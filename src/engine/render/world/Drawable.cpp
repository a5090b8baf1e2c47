/*
 * Combines a drawable's sorting, masking and node matrix into the painter that derived kinds draw
 * with.
 */
#include "engine/render/world/Drawable.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Drawable, SortingLayer, SortingOrder, Masked, Color, Additive);

Painter Drawable::MakePainter(DrawContext context, const Affine& localToWorld) const {
    if (SortingLayer == SortingLayer::Default && context.Sort.Layer != SortingLayer::Default) {
        // The context is a copy, so the added order does not carry over to the next drawable.
        context.Sort.Order += SortingOrder;
    } else {
        context.Sort = {SortingLayer, SortingOrder, GetNode().WorldZ()};
    }
    if (!Masked) {
        context.Mask = kNoMask;
    }
    return {context, localToWorld};
}

float Drawable::WorldUnit() const {
    const Affine& toWorld = GetNode().WorldMatrix();
    // Unequal scales are averaged: axes of lengths 2 and 4 give 3.
    return (glm::length(toWorld.xAxis) + glm::length(toWorld.yAxis)) / 2;
}

} // namespace engine
