/*
 * Renders an artifact's model through a separate renderer whose output goes to an image on this
 * component. OnCreated makes that renderer and ties it to the image, SetArtifactToRender hands it
 * a model, and Update keeps the image's visibility in step with the renderer. SetArtifactToRender
 * uses the renderer without a check, so it has to come after OnCreated.
 */
#include "client/home/resources/ArtifactDisplayItem.h"

#include "Logic/data/meta/LogicArtifactData.h"
#include "client/home/resources/ArtifactModel.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/models/SimpleRTRenderer.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ArtifactDisplayItem, ItemRendererPrefab, RenderImageContainer, ArtifactDisplayName,
                 OnGenericInfoClicked);

void ArtifactDisplayItem::OnCreated() {
    m_itemRenderer = engine::Instantiate<SimpleRTRenderer>(ItemRendererPrefab);
    m_itemRenderer->Output = RenderImageContainer;
    m_itemRenderer->RenderLayer = Game::ArtifactRTRenderer;
    m_itemRenderer->ScreenBoundsCheck = RenderImageContainer->GetNode();
    // Stays off until Update sees that the renderer has a first frame, so that no empty image is
    // shown.
    RenderImageContainer->SetEnabled(false);
}

void ArtifactDisplayItem::Update() {
    RenderImageContainer->SetEnabled(m_itemRenderer->HasRenderedFirstFrame);
}

void ArtifactDisplayItem::OnDestroyed() {
    // The renderer was instantiated without a parent, so it is destroyed here explicitly.
    if (m_itemRenderer) {
        m_itemRenderer->DestroyNode();
    }
}

engine::Handle<engine::Node> ArtifactDisplayItem::SetArtifactToRender(const LogicArtifactData& data,
                                                                      const std::string& disableTag) {
    if (ArtifactDisplayName) {
        ArtifactDisplayName->SetKey(data.TID);
    }
    auto model = engine::Instantiate(ArtifactModel::PathOf(data));
    if (model) {
        m_itemRenderer->SetObjectToRender(*model);
        if (!disableTag.empty()) {
            m_itemRenderer->HideObjectsWithTag(disableTag);
        }
    }
    return model;
}

void ArtifactDisplayItem::OnGenericInfoClicked() {
    m_popup.Toggle(Loc("TID_POPUP_REWARD_ARTIFACT"), GetNode());
}
