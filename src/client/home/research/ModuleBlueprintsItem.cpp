/*
 * Shows one module as a card and handles the taps on it. The owning container calls Initialize
 * first, which sets the module index that the other methods look up, and then SetDiscovered, which
 * decides what a tap does. A discovered card hands its tap to the container, which answers with
 * SetSelected; an undiscovered one goes straight to its information. The level-up effect can be
 * read out and resumed, so that it continues on a replacement card.
 */
#include "client/home/research/ModuleBlueprintsItem.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/modules/ModuleButton.h"
#include "client/home/research/BlueprintsBar.h"
#include "client/home/research/ModuleBlueprintsContainer.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"
#include "engine/audio/Sound.h"

ENGINE_COMPONENT(ModuleBlueprintsItem, FadeGroup, m_button, ModuleLevel, ModuleName, SelectionModuleLevel,
                 UpgradeStatusArea, SelectionAreas, HideAllDetails, InfoButton, UpgradeButton, BPBar, MyCanvas,
                 LevelUpAnimator, LevelUpSound, ScrollHelper, OnButtonClicked, OnInfoClicked, OnEquipClicked);

namespace {

constexpr int32_t kSelectedCardLift = 5;

} // namespace

const LogicModuleData& ModuleBlueprintsItem::Module() const {
    return Tables().m_lstModuleData[m_moduleIdx];
}

void ModuleBlueprintsItem::Initialize(const LogicModuleData& md, const LogicHumanPlayer& p) {
    m_moduleIdx = md.DataIndex();
    m_button->InitializeModuleButton(md);
    ModuleName->SetKey(md.TID);

    const int32_t level = p.TechManager->GetModuleUnlockLevel(m_moduleIdx);
    const bool showsDetails = level >= 0 && !HideAllDetails;
    // Levels are stored from 0 and shown from 1. An undiscovered module, at -1, would read 0, but
    // its label is hidden below.
    ModuleLevel->SetText(Loc("TID_LEVEL_INDICATOR", level + 1));
    ModuleLevel->SetActive(showsDetails);
    SelectionModuleLevel->SetText(ModuleLevel->Value);

    const bool notMax = level + 1 != md.NumLevels();
    UpgradeStatusArea->SetActive(showsDetails && notMax);
    BPBar->SetBarInfo(md);

    // Testing notMax first skips the cost lookup at the top level: with 5 levels, level 4 stops
    // here instead of asking for entry 5. An undiscovered module is measured against entry 0.
    const bool canUpgrade = notMax && p.TechManager->GetBlueprintsForModule(m_moduleIdx) >=
                                          md.UnlockBlueprints.at(static_cast<size_t>(level + 1));
    UpgradeButton->SetActive(canUpgrade);
    InfoButton->SetActive(!canUpgrade);
}

void ModuleBlueprintsItem::SetDiscovered(bool discovered, ModuleBlueprintsContainer* container) {
    m_discovered = discovered;
    m_container = container;
    if (!discovered) {
        GameUI::SetGrayscaleUI(GetNode(), true);
        m_button->SetHydroAreaVisible(false);
    }
}

void ModuleBlueprintsItem::SetSelected(bool selected, bool disableScroll) {
    for (const auto& area : SelectionAreas) {
        area->SetActive(selected);
    }
    // The card has a sorting order of its own only while it is selected; otherwise it is drawn in
    // its parent's order.
    MyCanvas->OverrideSorting = selected;
    if (!selected) {
        return;
    }
    Sfx().OnTurretPopupOpen();
    // Counted from the parent, so a card in a canvas at order 100 is drawn at 105, above its
    // neighbours.
    MyCanvas->SortOrder = engine::Canvas::SortOrderAt(*GetNode().Parent()) + kSelectedCardLift;
    if (!disableScroll) {
        ScrollHelper->AdjustScrollPositionIfNeeded();
    }
}

void ModuleBlueprintsItem::SetPendingAmount(int32_t pendingAmount) {
    // With 10 blueprints owned and 4 pending the bar counts 6. With all 10 pending nothing would
    // be left to show, so the card turns transparent, though its node stays active.
    const bool hasAny = LocalPlayer().TechManager->GetBlueprintsForModule(m_moduleIdx) > pendingAmount;
    FadeGroup->Alpha = hasAny ? 1 : 0;
    if (hasAny) {
        BPBar->SetBarInfo(Module(), pendingAmount);
    }
}

void ModuleBlueprintsItem::PlayLevelUpAnimation() {
    Sfx().PlaySFX(LevelUpSound);
    ResumeLevelUpAnimation(0);
}

void ModuleBlueprintsItem::ResumeLevelUpAnimation(float normalizedTime) {
    LevelUpAnimator->SetActive(true);
    LevelUpAnimator->Seek(normalizedTime);
}

std::optional<float> ModuleBlueprintsItem::LevelUpProgress() const {
    // The active state of the animator marks the effect as running; without it a rebuild has
    // nothing to resume.
    return LevelUpAnimator->IsActive() ? std::optional(LevelUpAnimator->NormalizedTime()) : std::nullopt;
}

void ModuleBlueprintsItem::OnButtonClicked() {
    if (m_discovered) {
        m_container->OnItemClicked(*this);
    } else {
        // Undiscovered cards are never selected by a tap, so the discovered list alone holds a
        // selection.
        OnInfoClicked();
    }
}

void ModuleBlueprintsItem::OnInfoClicked() {
    // Set for modules beyond the player's reach, which reveal only their zone in a popup instead
    // of the full module information.
    if (m_showZoneOnlyWhenClicked) {
        m_popup.Toggle(Loc("TID_MODULE_INFO_LOCKED_POPUP", Module().Zone), GetNode());
    } else {
        GameUI::Instance->ShowModuleInfo(m_moduleIdx);
    }
}

void ModuleBlueprintsItem::OnEquipClicked() {
    HomeUI::Instance->CombatPage->EnterInstallModuleOnSlotMode(m_moduleIdx);
}
