/*
 * Prepares a world model for display over the interface: sorting order, scale, optional masking
 * and fading. The model is either spawned by Initialize or, with ShowImmediately, is this
 * component's own node; both go through SetUp, which also records the sprites that SetAlpha fades
 * later.
 */
#include "client/ui/models/RenderObjectOverUI.h"

#include "client/shell/ShellUtils.h"
#include "engine/Prelude.h"
#include "engine/render/world/Sprite.h"

namespace {

/// Above the canvas that the model is on, and beneath the dimming of the next dialog.
constexpr int kOrderAboveCanvas = 50;

} // namespace

ENGINE_COMPONENT(RenderObjectOverUI, MaskSupport, ShowImmediately, ShowImmediatelyScale);

void RenderObjectOverUI::OnStarted() {
    if (ShowImmediately) {
        // m_spawnedObject stays empty on this path, so OnDestroyed has nothing extra to destroy.
        SetUp(GetNode(), ShowImmediatelyScale);
    }
}

engine::Handle<engine::Node> RenderObjectOverUI::Initialize(std::string_view templatePath,
                                                            engine::Node& transformToTrack, float scale) {
    // A repeated call replaces the model. If the new template yields nothing, the caller gets an
    // empty handle.
    if (m_spawnedObject) {
        m_spawnedObject->Destroy();
    }
    m_spawnedObject = engine::Instantiate(templatePath, &transformToTrack);
    if (m_spawnedObject) {
        SetUp(*m_spawnedObject, scale);
    }
    return m_spawnedObject;
}

void RenderObjectOverUI::SetUp(engine::Node& object, float scale) {
    // On the default layer the order counts from the canvas's, so it stays right when dialogs are restacked.
    for (const auto& drawable : object.GetAllInChildren<engine::Drawable>(engine::Search::IncludeInactive)) {
        drawable->SortingLayer = engine::SortingLayer::Default;
        drawable->SortingOrder = kOrderAboveCanvas;
    }
    // Each sprite's own alpha is stored once, so that repeated fades don't compound: a sprite of
    // 0.5 faded to 0.5 shows 0.25, and is back at 0.5 when the factor returns to 1.
    m_sprites.clear();
    for (const auto& sprite : object.GetAllInChildren<engine::Sprite>(engine::Search::IncludeInactive)) {
        m_sprites.push_back({sprite, sprite->Color.a});
    }
    object.SetScale(scale);
    if (MaskSupport) {
        ShellUtils::AddMaskingSupport(object);
    }
}

void RenderObjectOverUI::SetAlpha(float alpha) {
    for (const FadedSprite& faded : m_sprites) {
        // Sprites may have been destroyed since SetUp collected them.
        if (faded.sprite) {
            faded.sprite->Color.a = faded.ownAlpha * alpha;
        }
    }
}

void RenderObjectOverUI::OnDestroyed() {
    if (m_spawnedObject) {
        m_spawnedObject->Destroy();
    }
}
