#include "client/ui/aids/TapShield.h"

#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/UILayer.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TapShield);

void TapShield::Raise() {
    const auto shield = engine::Instantiate<TapShield>(UIAssets::TapShieldPrefab);
    GameUI::Instance->GetUILayer(UILayerType::UILayer_TopmostPersistent).AddObject(shield->GetNode());
}

void TapShield::Update() {
    m_secondsLeft -= engine::Time::UnscaledDelta();
    if (m_secondsLeft <= 0) {
        DestroyNode();
    }
}
