/*
 * Scales the background sprite evenly to cover an orthographic view of any shape, given half of
 * the view's height.
 */
#include "client/battle/camera/CameraBackground.h"

#include <algorithm>

#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"

ENGINE_COMPONENT(CameraBackground, BackgroundImage);

void CameraBackground::SetCameraOrthoSize(float size) {
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Vec2 view = 2 * size * screen / screen.y;
    // The larger of the two ratios is used, so the picture overhangs one axis rather than leaving
    // a gap on the other.
    const engine::Vec2 scale = view / BackgroundImage->LocalBounds().Size();
    BackgroundImage->GetNode().SetScale(std::max(scale.x, scale.y));
}
