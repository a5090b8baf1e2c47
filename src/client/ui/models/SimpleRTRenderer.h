#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Image;
class RenderTexture;
} // namespace engine

/// Draws an object that no other camera sees into a texture for an image, a few times a second and only while that is
/// on the screen. It belongs outside the canvases.
class SimpleRTRenderer : public engine::Component {
public:
    int ImageWidth = 512;
    int ImageHeight = 512;
    engine::Handle<engine::Camera> RenderCamera;
    engine::Handle<engine::Node> ObjectRoot;
    std::shared_ptr<engine::RenderTexture> RenderTarget;
    bool EnableRTRenderer = true;
    engine::Handle<engine::Image> Output;
    /// The render layer that the object is on while it is drawn.
    int RenderLayer = 0;
    /// In seconds, despite the name.
    float FrameUpdateMs = 0.1f;
    /// While this is off the screen, nothing is drawn after the first picture.
    engine::Handle<engine::Node> ScreenBoundsCheck;
    bool HasRenderedFirstFrame = false;

    /// These two take the object over, and destroy the previous one.
    void SetObjectToRender(engine::Node& object);
    void SetBackgroundObject(engine::Node* backgroundObject);
    void HideObjectsWithTag(const std::string& tag);
    /// Unlike Component's, this switches the whole node, and hides the object from every camera.
    void SetEnabled(bool enabled);

protected:
    void OnStarted() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    bool IsOffScreen() const;
    void MoveObjectsToLayer(int layer);

    engine::Handle<engine::Node> m_objectToRender;
    engine::Handle<engine::Node> m_backgroundObject;
    float m_frameTimer = 0;
};
