#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// Shows a model of the game world on an element of the interface, just above the layer or dialog that it is in.
class RenderObjectOverUI : public engine::Component {
public:
    /// Whether the masks above the element clip the model.
    bool MaskSupport = false;
    /// Treats its own node as the model.
    bool ShowImmediately = false;
    float ShowImmediatelyScale = 50;

    /// Makes the model from a template, in place of the previous one. The scale is in units of the interface to one of
    /// the world.
    engine::Handle<engine::Node> Initialize(std::string_view templatePath, engine::Node& transformToTrack, float scale);
    void SetAlpha(float alpha);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct FadedSprite {
        engine::Handle<engine::Sprite> sprite;
        float ownAlpha = 1;
    };

    void SetUp(engine::Node& object, float scale);

    engine::Handle<engine::Node> m_spawnedObject;
    std::vector<FadedSprite> m_sprites;
};
