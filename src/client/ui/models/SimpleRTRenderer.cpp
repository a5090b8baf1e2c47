/*
 * Renders an object and an optional background into a texture with a camera that is driven by
 * hand. Between pictures both sit on the always hidden layer; LateUpdate moves them to RenderLayer
 * just for the Render call and then back. A timer limits how often this happens, and a bounds
 * check skips it while the output is off the screen.
 */
#include "client/ui/models/SimpleRTRenderer.h"

#include "client/shell/Game.h"
#include "client/shell/ShellUtils.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

ENGINE_COMPONENT(SimpleRTRenderer, ImageWidth, ImageHeight, RenderCamera, ObjectRoot, EnableRTRenderer, Output,
                 RenderLayer, FrameUpdateMs, ScreenBoundsCheck);

void SimpleRTRenderer::OnStarted() {
    RenderTarget = std::make_shared<engine::RenderTexture>(glm::ivec2(ImageWidth, ImageHeight));
    // The camera must not draw by itself, or it would ignore the timer and the layer switching.
    RenderCamera->SetEnabled(false);
    RenderCamera->Target = RenderTarget;
    if (Output) {
        Output->Texture = RenderTarget;
    }
}

void SimpleRTRenderer::SetObjectToRender(engine::Node& object) {
    // Passing the current object again must not destroy it; it only goes back under the root and
    // onto the layer.
    if (m_objectToRender && m_objectToRender != &object) {
        m_objectToRender->Destroy();
    }
    m_objectToRender = object;
    object.SetParent(ObjectRoot);
    MoveObjectsToLayer(RenderLayer);
}

void SimpleRTRenderer::SetBackgroundObject(engine::Node* backgroundObject) {
    if (m_backgroundObject && m_backgroundObject != backgroundObject) {
        m_backgroundObject->Destroy();
    }
    m_backgroundObject = backgroundObject;
}

void SimpleRTRenderer::HideObjectsWithTag(const std::string& tag) {
    ShellUtils::DisableObjectsWithTag(*m_objectToRender, tag);
}

void SimpleRTRenderer::SetEnabled(bool enabled) {
    EnableRTRenderer = enabled;
    MoveObjectsToLayer(enabled ? RenderLayer : Game::AlwaysHiddenLayer);
    SetActive(enabled);
}

void SimpleRTRenderer::LateUpdate() {
    // With an interval of 0.1 and frames of 0.04 seconds, the timer reaches 0.12 on the third
    // frame and draws. It restarts from 0, so the extra 0.02 is dropped.
    m_frameTimer += engine::Time::UnscaledDelta();
    if (!EnableRTRenderer || m_frameTimer < FrameUpdateMs) {
        return;
    }
    m_frameTimer = 0;
    // The first picture is drawn even off the screen, so that the texture has content when it
    // scrolls into view.
    if (HasRenderedFirstFrame && IsOffScreen()) {
        return;
    }
    MoveObjectsToLayer(RenderLayer);
    RenderCamera->CullingMask = 1u << RenderLayer;
    RenderCamera->Render();
    HasRenderedFirstFrame = true;
    MoveObjectsToLayer(Game::AlwaysHiddenLayer);
}

bool SimpleRTRenderer::IsOffScreen() const {
    const auto screen = engine::Rect::FromCorners({0, 0}, engine::Screen::Size());
    // Without a node to check, the output counts as on the screen.
    return ScreenBoundsCheck && !ScreenBoundsCheck->WorldRect().Overlaps(screen);
}

void SimpleRTRenderer::MoveObjectsToLayer(int layer) {
    ShellUtils::SetObjectLayerRecursive(m_objectToRender, layer);
    ShellUtils::SetObjectLayerRecursive(m_backgroundObject, layer);
}

void SimpleRTRenderer::OnDestroyed() {
    // Unlike the main object, the background is not put under ObjectRoot here, so it is destroyed
    // explicitly.
    SetBackgroundObject(nullptr);
    // The image is cleared only if it still shows this texture, since something else may have been
    // assigned to it.
    if (Output && Output->Texture == RenderTarget) {
        Output->Texture = nullptr;
    }
}
