/*
 * Turns a rewards message into a popup with one grid item for each reward, and paces how they are
 * seen. GameUI replaces a popup that is still open, then SetArtifactResults stores the message and
 * fills the grid at once. Update hands out ship experience notices one by one and holds the
 * opening animation while an overlay covers it. Once the opening runs, ProceedToNextStage moves
 * the stage on, first to a sound and then to the routine that reveals the grid items.
 */
#include "client/home/resources/ArtifactRewardsPopup.h"

#include "Logic/data/LogicDataTables.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/resources/ArtifactModel.h"
#include "client/home/ships/ShipOverlays.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/aids/TapShield.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"
#include "engine/audio/Sound.h"

ENGINE_COMPONENT(ArtifactRewardItem_Module, ModuleName);
ENGINE_COMPONENT(ArtifactRewardsPopup, GridContainer, ArtifactRenderer, ArtifactRoot, ArtifactName, CreditPrefab,
                 CrystalPrefab, ModulePrefab, BoostPrefab, TurretPrefab, Opening, OpeningSound, RevealSound,
                 OnButtonClicked, ProceedToNextStage);

namespace {

constexpr float kShipXPNoticeSeconds = 5;
constexpr float kSecondsBetweenReveals = 0.28f;

} // namespace

void GameUI::OnArtifactRewardsReceived(const LogicMessageArtifactRewards& message) {
    // Only one rewards popup is kept, so one still open goes before Instance is taken over by the
    // new one in its OnCreated.
    if (const auto open = ArtifactRewardsPopup::Instance) {
        open->DestroyNode();
    }
    const auto popup = engine::Instantiate<ArtifactRewardsPopup>(UIAssets::ArtifactRewardsPopup);
    GetUILayer(UILayerType::UILayer_TopmostPersistent).AddObject(popup->GetNode());
    popup->SetArtifactResults(message);
}

void ArtifactRewardsPopup::SetArtifactResults(const LogicMessageArtifactRewards& message) {
    // Kept as a copy because Update goes on reading the ship experience from it long after this
    // call.
    m_msg = message;
    const LogicArtifactData& artifact = Tables().m_lstArtifacts[message.ArtifactDataIdx];
    ArtifactModel::ShowCloseUp(artifact, *ArtifactRenderer, *ArtifactRoot);
    ArtifactName->SetKey(artifact.TID);
    AddCurrencies();
    AddEquipment();
    AddBlueprints();
}

void ArtifactRewardsPopup::AddCurrencies() {
    if (m_msg.Credits > 0) {
        const auto item = engine::Instantiate<SharedRewardItem_Credits>(CreditPrefab, GridContainer);
        item->AmountDisplay->SetText(ShellUtils::FormatPriceForDisplay(m_msg.Credits));
    }
    if (m_msg.Crystals > 0) {
        const auto item = engine::Instantiate<SharedRewardItem_Crystals>(CrystalPrefab, GridContainer);
        item->AmountDisplay->SetText(ShellUtils::FormatPriceForDisplay(m_msg.Crystals));
    }
}

void ArtifactRewardsPopup::AddEquipment() {
    for (const LogicOwnedTurretInfo& turret : m_msg.Turrets) {
        const auto item = engine::Instantiate<SharedRewardItem_Turret>(TurretPrefab, GridContainer);
        item->Name->SetText(turret.GetDisplayName());
        item->TurretImage->SetPicture("turrets/Icons/" + turret.m_stats.GetAppearance().Icon);
    }
    if (m_msg.Boost) {
        const auto item = engine::Instantiate<SharedRewardItem_Boost>(BoostPrefab, GridContainer);
        item->Name->SetKey(m_msg.Boost->GetData().TID);
        item->BoostImage->SetPicture("boosts/" + m_msg.Boost->GetData().Icon);
    }
}

void ArtifactRewardsPopup::AddBlueprints() {
    // The two blueprint lists run in parallel: entry i of the amounts belongs to entry i of the
    // IDs. A shorter list of amounts makes at() throw.
    for (size_t i = 0; i < m_msg.ModuleBlueprintIDs.size(); ++i) {
        const LogicModuleData& md = Tables().m_lstModuleData[m_msg.ModuleBlueprintIDs[i]];
        const auto item = engine::Instantiate<ArtifactRewardItem_Module>(ModulePrefab, GridContainer);
        item->SetModuleDetails(&md, m_msg.ModuleBlueprintAmounts.at(i));
        item->ModuleName->SetKey(md.TID);
    }
}

void ArtifactRewardsPopup::ShowNextShipXP() {
    const bool isAnyLeft = m_msg.ShipXPAmounts && m_shipXPIndex < m_msg.ShipXPAmounts->size();
    // One notice at a time: while either overlay is up, the index stays put and a later Update
    // tries again.
    if (!isAnyLeft || ShipXPGainedOverlay::Instance || BattleshipUnlockedOverlay::Instance) {
        return;
    }
    // Takes the current index and moves on, so each award is shown once. With two amounts, awards
    // 0 and 1 are taken, and at index 2 the check above stops.
    const size_t award = m_shipXPIndex++;
    // The ship indices run parallel to the amounts. If they are absent or too few, value() or at()
    // throws.
    ShipXPGainedOverlay::CreateForShip(Tables().GetShipByIndex(m_msg.ShipXpAwardDataIdx.value().at(award)),
                                       kShipXPNoticeSeconds, (*m_msg.ShipXPAmounts)[award]);
}

void ArtifactRewardsPopup::Update() {
    // Goes before the cover check, so that a notice started here can already hold the opening in
    // the same frame.
    ShowNextShipXP();
    // The opening waits for the notices that the same rewards bring, so that it is seen.
    const bool isCovered = IsCovered();
    // Speed 0 freezes the opening where it is instead of restarting it, so it carries on from
    // there once uncovered.
    Opening->Speed = isCovered ? 0 : 1;
    ArtifactRoot->SetActive(!isCovered);
}

bool ArtifactRewardsPopup::IsCovered() const {
    // The first two overlays are found by their Instance, the module overlay by a search under
    // this popup's parent.
    return ShipXPGainedOverlay::Instance || BattleshipUnlockedOverlay::Instance ||
           GetNode().Parent()->GetInChildren<ModuleUnlockedOverlay>();
}

// While it fades it no longer takes taps.
void ArtifactRewardsPopup::OnButtonClicked() {
    ClosePopup();
    TapShield::Raise();
}

void ArtifactRewardsPopup::ProceedToNextStage() {
    // The stage starts at -1, so the first call gives 0 and plays the opening sound, and the
    // second gives 1 and starts the reveal. Further calls only raise the number, so the items are
    // not revealed twice.
    ++m_stage;
    if (m_stage == kOpening) {
        Sfx().PlaySFX(OpeningSound);
    } else if (m_stage == kOpen) {
        StartRoutine(RevealItems());
    }
}

engine::Routine ArtifactRewardsPopup::RevealItems() {
    // Goes through the items in the order they were added: credits, crystals, turrets, boost, then
    // blueprints. Each one needs an animator.
    for (const auto& item : GridContainer->Children()) {
        item->Get<engine::Animator>()->Restart();
        Sfx().PlaySFX(RevealSound);
        // The wait comes after each item, so the first appears at once. With five items the last
        // one starts 4 * 0.28 = 1.12 seconds after the first.
        co_await engine::RealSeconds(kSecondsBetweenReveals);
    }
}
