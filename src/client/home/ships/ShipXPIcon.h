#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class RenderObjectOverUI;

/// Shows the emblem of ship experience as a model on its node.
class ShipXPIcon : public engine::Component {
public:
    engine::Handle<RenderObjectOverUI> Renderer;
    engine::Template IconPrefab;
    float Scale = 50;

protected:
    void OnStarted() override;
};
