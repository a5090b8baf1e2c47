/*
 * Turns a scene tree into one frame: the atlas learns the frame's size, the tree is walked into a
 * reused draw list, and the device draws that list to the window or a texture. BeginFrame comes
 * before Fill because the walk hands the atlas to the components, and the device comes last, once
 * Finish has been called on the list.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

Renderer* currentRenderer = nullptr;

// Each node gets its own copy of the context, so what its components change reaches its
// descendants but not its siblings. All enabled components prepare before the first one draws.
void Walk(const Node& node, DrawContext context, uint32_t visibleLayers) {
    for (const auto& component : node.OwnedComponents()) {
        if (component->IsEnabled()) {
            component->PrepareDraw(context);
        }
    }
    if (context.Opacity <= 0) {
        return;
    }
    // A hidden layer hides this node alone; its children are still visited. With mask 5 (binary
    // 101), layer 2 gives 5 >> 2 & 1 = 1 and is drawn.
    if (visibleLayers >> (node.Layer & 31) & 1) {
        for (const auto& component : node.OwnedComponents()) {
            if (component->IsEnabled()) {
                component->Draw(context);
            }
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) {
            Walk(*child, context, visibleLayers);
        }
    }
}

Color BackgroundOf(const Camera* camera) {
    return camera ? camera->Background : Color::Black();
}

} // namespace

Renderer* Renderer::Current() {
    return currentRenderer;
}

Renderer::Renderer()
    : m_device(std::make_unique<Device>()), m_atlas(std::make_unique<Atlas>()), m_list(std::make_unique<DrawList>()) {
    currentRenderer = this;
}

Renderer::~Renderer() {
    currentRenderer = nullptr;
}

void Renderer::DrawFrame(Node& root, glm::ivec2 windowSize) {
    const Camera* camera = Camera::Main();
    m_atlas->BeginFrame(windowSize, Atlas::Resizing::InBackground);
    Fill(root, camera, windowSize);
    m_device->Draw(*m_list, BackgroundOf(camera), nullptr);
}

Bitmap Renderer::Capture(Node& root, glm::ivec2 size) {
    const Camera* camera = Camera::Main();
    RenderTexture target(size);
    m_device->Draw(Collect(root, camera, size), BackgroundOf(camera), &target);
    return target.ReadPixels();
}

void Renderer::DrawToTexture(Node& root, const Camera& camera, RenderTexture& target) {
    // The window's size, because the atlas sets its limits by it and must keep room for the window's pictures too.
    m_atlas->BeginFrame(glm::max(target.Size(), glm::ivec2(Screen::Size())), Atlas::Resizing::InBackground);
    Fill(root, &camera, target.Size());
    m_device->Draw(*m_list, camera.Background, &target);
}

// The list belongs to the renderer and is reset by the next Fill, so use the reference before
// then.
const DrawList& Renderer::Collect(Node& root, const Camera* camera, glm::ivec2 size) {
    m_atlas->BeginFrame(size, Atlas::Resizing::AtOnce);
    Fill(root, camera, size);
    return *m_list;
}

void Renderer::Fill(Node& root, const Camera* camera, glm::ivec2 size) {
    m_list->Reset(size);
    // Without a camera the default transform applies, and ~0u lets all 32 layers through.
    const DrawContext context{m_list.get(), m_atlas.get(), camera ? camera->WorldToPixels(size) : Affine()};
    Walk(root, context, camera ? camera->CullingMask : ~0u);
    m_list->Finish();
}

} // namespace engine
