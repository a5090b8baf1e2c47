#pragma once

#include "engine/scene/Component.h"

/// Keeps a square sprite large enough to fill the camera's view, whatever the window's shape.
class ShipyardBackdrop : public engine::Component {
public:
    /// The sprite's side, in lengths of the view's longer one. What is beyond 1 leaves room for it to drift.
    float Overscan = 1.1f;

protected:
    void Update() override;
};
