/*
 * Resizes its node in each frame from the hangar camera's current view.
 */
#include "client/home/hangar/ShipyardBackdrop.h"

#include <algorithm>

#include "client/home/hangar/HomeUI3DWorld.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"

ENGINE_COMPONENT(ShipyardBackdrop, Overscan);

void ShipyardBackdrop::Update() {
    const engine::Camera& camera = HomeUI3DWorld::Camera();
    // OrthographicSize is half the view's height. A size of 5 gives 10 for a tall view, and 20 at
    // an aspect of 2.
    const float longerSide = 2 * camera.OrthographicSize * std::max(camera.Aspect(), 1.0f);
    GetNode().SetSize(engine::Vec2(longerSide * Overscan));
}
