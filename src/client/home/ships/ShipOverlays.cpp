/*
 * Runs the full-screen ship notices from creation to removal. Each CreateForShip makes its
 * overlay, keeps it in Instance and calls Show, which puts it on the topmost persistent layer,
 * spawns the ship and starts the countdown. Update then counts down in unscaled time and destroys
 * the node after a tap, or once the time is up and the fade has finished.
 */
#include "client/home/ships/ShipOverlays.h"

#include "Logic/data/simulation/LogicBattleshipData.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/home/ships/ShipXPIndicator.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/aids/TapShield.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"
#include "engine/audio/Sound.h"

ENGINE_COMPONENT(ShipOverlay, BattleshipRenderer, BattleshipName, Fanfare, OnOverlayClicked);
ENGINE_COMPONENT(BattleshipUnlockedOverlay);
ENGINE_COMPONENT(ShipXPGainedOverlay, AmountGained, XPIndicatorBar);

void ShipOverlay::Show(const LogicBattleshipData& bs, float lifetimeSec) {
    constexpr float kShipScale = 80;
    GameUI::Instance->GetUILayer(UILayerType::UILayer_TopmostPersistent).AddObject(GetNode());
    ShellUtils::SpawnShipOverUI(bs.Model, *BattleshipRenderer, BattleshipRenderer->GetNode(), kShipScale, false);
    // Comes after SpawnShipOverUI, as the model to color is the one that it spawns.
    if (const auto model = GetInChildren<BattleshipModel>()) {
        model->SetPlayerColor(engine::ThemeColor("own"));
    }
    BattleshipName->SetKey(bs.TID);
    m_lifetime = lifetimeSec;
    Sfx().PlaySFX(Fanfare);
}

void ShipOverlay::Update() {
    // Once this is used up, FadeAway is called on every further frame until it returns true or a
    // tap comes first.
    m_lifetime -= engine::Time::UnscaledDelta();
    // Ended by itself, it fades away rather than vanish from under a finger that is on its way to it.
    if (m_isTapped || (m_lifetime <= 0 && TapShield::FadeAway(GetNode()))) {
        TapShield::Raise();
        DestroyNode();
    }
}

void BattleshipUnlockedOverlay::CreateForShip(const LogicBattleshipData& bs, float lifetimeSec) {
    Instance = engine::Instantiate<BattleshipUnlockedOverlay>(UIAssets::BattleshipUnlockedOverlayPrefab);
    Instance->Show(bs, lifetimeSec);
}

void ShipXPGainedOverlay::CreateForShip(const LogicBattleshipData& bs, float lifetimeSec, int32_t xpAmount) {
    const LogicOwnedShipInfo* entry = LocalPlayer().ShipManager->GetOwnedShip(bs.DataIndex());
    // Checked before anything is created, so a ship that is not owned leaves no half-filled
    // overlay.
    if (!entry) {
        return;
    }
    Instance = engine::Instantiate<ShipXPGainedOverlay>(UIAssets::ShipXPOverlayPrefab);
    Instance->AmountGained->SetText(fmt::format("+{}", xpAmount));
    Instance->XPIndicatorBar->SetShip(*entry);
    Instance->Show(bs, lifetimeSec);
}
