/*
 * Converts between world units and target pixels, and keeps the list of enabled cameras from which
 * the window's camera is picked.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

// In the order of enabling; a camera that is enabled again moves to the end. The pointers are not
// owned.
std::vector<Camera*> enabledCameras;

} // namespace

ENGINE_COMPONENT(Camera, OrthographicSize, Background, CullingMask);

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(enabledCameras, [](const Camera* camera) { return !camera->Target; });
    return found == enabledCameras.end() ? nullptr : *found;
}

Vec2 Camera::PixelSize() const {
    return Target ? Vec2(Target->Size()) : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

// The rightmost map applies first: move the camera to the origin, then turn against its rotation,
// scale, and shift to the target's centre. With size 5 and a target of 800 by 1000, a unit is 100
// pixels, so a point 2 units right of an unrotated camera lands at (600, 500).
Affine Camera::WorldToPixels(Vec2 targetSize) const {
    const float pixelsPerUnit = targetSize.y / (2 * OrthographicSize);
    const Node& node = GetNode();
    return Affine::From(targetSize / 2.0f, -node.WorldRotation(), Vec2(pixelsPerUnit)) *
           Affine{.origin = -Vec2(node.WorldPosition())};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToPixels(PixelSize()).Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return WorldToPixels(PixelSize()).Inverse().Apply(screen);
}

void Camera::Render() {
    if (Target && Renderer::Current()) {
        Renderer::Current()->DrawToTexture(Scene::Current().Root(), *this, *Target);
    }
}

void Camera::OnEnabled() {
    enabledCameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(enabledCameras, this);
}

} // namespace engine
