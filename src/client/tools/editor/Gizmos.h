#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Color.h"

namespace engine {
struct DrawContext;
}

/// The marks that only the editor shows. They are drawn in world units, over the level and beneath the interface.
namespace Gizmos {

void DrawLine(const engine::DrawContext& context, engine::Vec2 from, engine::Vec2 to, engine::Color color);
void DrawWireBox(const engine::DrawContext& context, engine::Vec2 center, engine::Vec2 size, engine::Color color);
void DrawSphere(const engine::DrawContext& context, engine::Vec2 center, float radius, engine::Color color);

} // namespace Gizmos
