#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// Lets the repeating picture of a sprite drift.
class CloudRenderer : public engine::Component {
public:
    engine::Handle<engine::Sprite> m_cloudRenderer;
    /// In pictures a second.
    engine::Vec2 CloudScrollSpeed{0.01f, 0.005f};

protected:
    void Update() override;
};

/// Starts its node's animation at a random point, so that copies of it do not run in step.
class RandomStartTime : public engine::Component {
protected:
    void OnStarted() override;
};
