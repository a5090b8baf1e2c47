#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

class ClientFighter;

/// Gives the sprite on its node a shadow, which falls to the same side however the sprite turns.
class SpriteShadow : public engine::Component {
public:
    engine::Vec2 ShadowOffset{0.2f, -0.2f};
    /// Made at the start. It is a field so that a copy of a model takes over the copied shadow.
    engine::Handle<engine::Sprite> m_shadowSprite;

    void HideShadow() { m_hide = true; }

protected:
    void OnStarted() override;
    void LateUpdate() override;

private:
    void CreateShadow();

    engine::Handle<ClientFighter> m_fighter;
    bool m_AlphaSet = false;
    bool m_hide = false;
};
