#pragma once

#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Drawable;
class Particles;
class Sprite;
} // namespace engine

/// Marks a part of a model that shows the owner's colour. A picture with a tint layer shows it there; particles, lines
/// and other pictures are coloured all over.
class TintWithPlayerColor : public engine::Component {
public:
    /// Whether the sprite materialises while its fighter is launched.
    bool Dissolve = false;

    /// Every one below a model, ready for use.
    static std::vector<engine::Handle<TintWithPlayerColor>> InitializeAll(const engine::Component& model);

    void Initialize();
    void SetShaderTintColor(engine::Color color);
    /// Multiplies the part's own colours, to flash or fade it.
    void SetSpriteColor(engine::Color color);
    void SetDissolveFactor(float amount);

private:
    void ApplyColor();

    engine::Handle<engine::Drawable> m_drawable;
    engine::Handle<engine::Sprite> m_sprite;
    engine::Handle<engine::Particles> m_particleSystem;
    engine::Color m_templateColor;
    engine::Color m_overallTint;
    engine::Color m_spriteColor;
};
