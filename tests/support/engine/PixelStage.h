#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

/// Takes resources from tests/engine/assets while it lives. Those have no shaders, so the renderer must come first.
class EngineTestAssets {
public:
    EngineTestAssets();
    ~EngineTestAssets();

private:
    std::filesystem::path m_previous;
};

/// A bare scene and renderer on the engine's own test assets, for looking at single pixels. Until the scene has a
/// camera, a world unit is a pixel and the origin is the lower left corner.
class PixelStage {
public:
    /// Instantiates a template given as text.
    engine::Node& Add(const std::string& xml);
    void Play(float seconds, int frames = 1);
    engine::Bitmap Capture(glm::ivec2 size = {100, 100}) { return m_renderer.Capture(m_scene.Root(), size); }
    const engine::DrawList& Collect(glm::ivec2 size);

private:
    engine::Window m_window{{.Offscreen = true}};
    engine::Renderer m_renderer;
    EngineTestAssets m_assets;
    engine::Scene m_scene;
    int m_templateCount = 0;
};

/// A pixel with each channel rounded to 0, 8 or f, as in "f80", so that a test can say what colour it expects.
std::string Roughly(const engine::Pixel& pixel);
