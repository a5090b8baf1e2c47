#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Line;
class Sprite;
} // namespace engine

/// A faint line from a fighter to a marker at its destination.
class FighterDestinationIndicator : public engine::Component {
public:
    engine::Handle<engine::Line> Line;
    engine::Handle<engine::Sprite> Destination;

    void SetColor(engine::Color color);
    void Refresh(engine::Vec2 start, engine::Vec2 end);
};
