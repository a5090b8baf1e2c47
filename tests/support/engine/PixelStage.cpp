/*
 * Puts templates given as text into one scene, steps it and hands it to the renderer, with the
 * resource root swapped while the assets object lives.
 */
#include "support/engine/PixelStage.h"

#include "BuildPaths.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/templates/TemplateLibrary.h"

using namespace engine;

EngineTestAssets::EngineTestAssets() : m_previous(Resources::Root()) {
    Resources::SetRoot(std::filesystem::path(build_paths::kTests) / "engine/assets");
}

EngineTestAssets::~EngineTestAssets() {
    Resources::SetRoot(m_previous);
}

Node& PixelStage::Add(const std::string& xml) {
    // Counting up before use gives each template its own name, "inline1", "inline2" and so on.
    const std::string name = "inline" + std::to_string(++m_templateCount);
    m_scene.Templates().Define(name, xml);
    return *Instantiate(name);
}

void PixelStage::Play(float seconds, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_scene.RunFrame(seconds / static_cast<float>(frames));
    }
}

const DrawList& PixelStage::Collect(glm::ivec2 size) {
    return m_renderer.Collect(m_scene.Root(), Camera::Main(), size);
}

// Below 48 reads 0, 208 and up reads f, the rest 8: (255, 128, 10) gives "f80".
std::string Roughly(const Pixel& pixel) {
    const auto digit = [](uint8_t channel) { return channel < 48 ? '0' : channel < 208 ? '8' : 'f'; };
    return {digit(pixel.r), digit(pixel.g), digit(pixel.b)};
}
