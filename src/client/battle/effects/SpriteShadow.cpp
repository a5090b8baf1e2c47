/*
 * Builds a silhouette copy of the sprite at the start, unless a shadow is already set, and then
 * moves and turns it along in each late update. Under a fighter, the shadow also fades in with the
 * spawn timer. `HideShadow` only sets a flag, which the next late update carries out.
 */
#include "client/battle/effects/SpriteShadow.h"

#include "client/battle/ships/ClientFighter.h"
#include "client/battle/ships/WorldTimer.h"
#include "client/battle/view/LevelAssets.h"
#include "client/shell/Main.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SpriteShadow, ShadowOffset, m_shadowSprite);

void SpriteShadow::OnStarted() {
    // Looked up before the shadow is made, since `CreateShadow` picks the sorting layer by it.
    m_fighter = GetInParents<ClientFighter>();
    if (!m_shadowSprite) {
        CreateShadow();
    }
}

void SpriteShadow::CreateShadow() {
    const engine::Node& owner = GetNode();
    // A sibling of the sprite's node, not a child, because a child would inherit the scale that is
    // copied to it below.
    engine::Node& shadow = engine::Node::Create(owner.Name + " shadow", owner.Parent());
    shadow.Layer = owner.Layer;
    shadow.SetScale(owner.Scale());
    shadow.SetSizeDelta(owner.SizeDelta());

    m_shadowSprite = shadow.Add<engine::Sprite>();
    m_shadowSprite->Picture = Get<engine::Sprite>()->Picture;
    m_shadowSprite->Filter = engine::Filter::Silhouette;
    m_shadowSprite->Color = Main::Instance ? LevelAssets::Current().FighterShadowMaterial : engine::Color::Clear();
    m_shadowSprite->SortingLayer = m_fighter ? Main::FighterShadowsSortingLayerID : Main::ShadowsSortingLayerID;
}

void SpriteShadow::LateUpdate() {
    engine::Node& shadow = m_shadowSprite->GetNode();
    if (m_hide) {
        shadow.SetActive(false);
        // Nothing is left to follow once the shadow is hidden, so the late updates stop as well.
        SetEnabled(false);
        return;
    }
    shadow.SetWorldPosition(engine::Vec2(GetNode().WorldPosition()) + ShadowOffset);
    shadow.SetRotation(GetNode().Rotation());
    if (m_fighter && !m_AlphaSet) {
        const float launched = m_fighter->m_spawnTimer->NormalizedTime();
        m_shadowSprite->Color.a = launched * LevelAssets::Current().FighterShadowMaterial.a;
        // The alpha is written a last time at full launch and then left alone. Halfway, a material
        // alpha of 0.4 gives 0.2.
        m_AlphaSet = launched >= 1;
    }
}
