/*
 * Flies a module's icon through up to three phases: it grows, waits and travels to its target.
 * Update picks the phase from the flags and looks the target up again every frame, so the icon is
 * destroyed early if there is no target once it should travel. An icon for an equipment slot skips
 * the first two phases, and its slot stays in the shared pending set until OnDestroyed. One for
 * the research page keeps its card's pending amount up to date on the way.
 */
#include "client/home/rewards/UIAnimatedElementModuleBlueprints.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/EquippedModulesArea.h"
#include "client/home/combat/ModuleButton_Equip.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/home/modules/ModuleButton.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/PageResearch.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(UIAnimatedElementModuleBlueprints, DisplayModule, Afterimages);

namespace {

constexpr float kModuleFirstScale = 0.5f;
constexpr float kModulePeakScale = 1.5f;
constexpr float kModuleEquippedScale = 0.64f;

constexpr float kSecondsPerScreenDiagonal = 2;
constexpr float kShortestTravelSeconds = 0.5f;
constexpr float kLongestTravelSeconds = 1.2f;
constexpr float kLandedProgress = 0.99f;
constexpr float kFullSmear = 0.06f;

engine::Handle<ModuleButton_Equip> FindEquipButton(int slot) {
    return HomeUI::Instance->CombatPage->EquipModulesArea->GetButtonForSlot(slot);
}

} // namespace

void UIAnimatedElementModuleBlueprints::CreateEquippedModuleAnimation(int32_t moduleID, const engine::Node& source,
                                                                      int equippedSlotTarget) {
    const auto button = HomeUI::Instance ? FindEquipButton(equippedSlotTarget) : nullptr;
    if (!button) {
        return;
    }
    const auto icon = engine::Instantiate<UIAnimatedElementModuleBlueprints>(UIAssets::ModuleImageAnimation);
    icon->SetAnimationParams(source.WorldRect().Center(), *HomeUI::Instance->Header->ScreenSpaceAnimationsContainer,
                             moduleID, 0);
    // Until this is set the icon counts as bound for the research page. A slot number makes Update
    // go straight to Travel.
    icon->m_equippedSlotIndex = equippedSlotTarget;
    icon->m_finalScaleTarget = kModuleEquippedScale;
    // Measures from ssOrigin, so it comes after SetAnimationParams.
    icon->CalculateTotalTravelTime(button->GetNode());

    // Marked before SetModule, so that the slot already counts as waiting when the button gets its
    // module.
    PendingModuleSlotsWithIncomingAnimation.insert(equippedSlotTarget);
    button->SetModule(moduleID, equippedSlotTarget);
}

void UIAnimatedElementModuleBlueprints::SetAnimationParams(engine::Vec2 ssStartPosition, engine::Node& myParent,
                                                           int32_t moduleId, int32_t blueprintsAmount) {
    ssOrigin = ssStartPosition;
    m_moduleId = moduleId;
    m_blueprintsAmount = blueprintsAmount;
    GetNode().SetParent(&myParent);
    GetNode().SetWorldPosition(ssOrigin);
    DisplayModule->InitializeModuleButton(Tables().m_lstModuleData[moduleId]);
    InitMotionMaterials();
}

void UIAnimatedElementModuleBlueprints::InitMotionMaterials() {
    DisplayModule->SetHydroAreaVisible(false);
    // The afterimages copy the icon's picture, so the module must be set up before this.
    for (const auto& afterimage : Afterimages) {
        afterimage->Picture = DisplayModule->IconIMG->Picture;
    }
    ShowMotion({0, 0}, 1);
}

void UIAnimatedElementModuleBlueprints::CalculateTotalTravelTime(const engine::Node& target) {
    const float diagonals = glm::distance(ssOrigin, target.WorldRect().Center()) / glm::length(engine::Screen::Size());
    m_totalTravelTime =
        std::clamp(diagonals * kSecondsPerScreenDiagonal, kShortestTravelSeconds, kLongestTravelSeconds);
}

engine::Handle<ModuleBlueprintsItem> UIAnimatedElementModuleBlueprints::FindResearchItem() const {
    if (!HomeUI::Instance || m_equippedSlotIndex != kToResearchPage) {
        return nullptr;
    }
    return HomeUI::Instance->ResearchPage->FindModuleItem(m_moduleId);
}

engine::Handle<engine::Node> UIAnimatedElementModuleBlueprints::FindTarget() const {
    if (const auto item = FindResearchItem()) {
        return item->m_button->GetNode();
    }
    // A research icon without a card ends here; its index of -1 must not reach FindEquipButton.
    if (!HomeUI::Instance || m_equippedSlotIndex == kToResearchPage) {
        return nullptr;
    }
    const auto button = FindEquipButton(m_equippedSlotIndex);
    return button ? &button->GetNode() : nullptr;
}

void UIAnimatedElementModuleBlueprints::Update() {
    // Every frame, because a player update replaces the card.
    if (const auto item = FindResearchItem()) {
        item->SetPendingAmount(m_blueprintsAmount);
    }
    const auto target = FindTarget();
    if (m_equippedSlotIndex == kToResearchPage && !m_scaled) {
        Grow();
    } else if (m_equippedSlotIndex == kToResearchPage && !m_waited) {
        Wait(target);
    } else if (target) {
        Travel(*target);
    } else {
        DestroyNode();
    }
}

void UIAnimatedElementModuleBlueprints::Grow() {
    t += engine::Time::UnscaledDelta();
    GetNode().SetWorldPosition(ssOrigin);
    GetNode().SetScale(engine::Lerp(kModuleFirstScale, 1, t / TimeToScale));
    if (t >= TimeToScale) {
        m_scaled = true;
        // Wait counts in the same field, so it must start from zero.
        t = 0;
    }
}

void UIAnimatedElementModuleBlueprints::Wait(const engine::Node* target) {
    t += engine::Time::UnscaledDelta();
    m_waited = t >= TimeToWait;
    if (m_waited && target) {
        // Measured at the end of the wait, to where the card is then. Without a target the time
        // stays as it was.
        CalculateTotalTravelTime(*target);
    }
}

void UIAnimatedElementModuleBlueprints::Travel(const engine::Node& target) {
    m_travelTimer += engine::Time::UnscaledDelta();
    // From here on t is eased progress from 0 to 1, not seconds as in Grow and Wait.
    t = engine::SmoothStep(0, 1, m_travelTimer / m_totalTravelTime);

    const engine::Vec2 goal = target.WorldRect().Center();
    const engine::Vec2 position = engine::Lerp(ssOrigin, goal, t);
    const engine::Vec2 smear = engine::Normalized(goal - position) * kFullSmear;
    GetNode().SetWorldPosition(position);
    // The scale rises from 1 to 1.5 at the midpoint and then falls to the final one. The blur
    // peaks there too: at t = 0.5 both branches give the full smear and a sharpness of 0.5, so
    // nothing jumps.
    if (t <= 0.5f) {
        GetNode().SetScale(engine::Lerp(1, kModulePeakScale, 2 * t));
        ShowMotion(smear * (2 * t), 1 - t);
    } else {
        GetNode().SetScale(engine::Lerp(kModulePeakScale, m_finalScaleTarget, 2 * t - 1));
        ShowMotion(smear * (1.5f - t), t);
    }

    if (t > kLandedProgress) {
        if (const auto item = FindResearchItem()) {
            // Update has set the amount again earlier in this frame, so it is cleared last, just
            // before the icon goes.
            item->SetPendingAmount(0);
        }
        DestroyNode();
    }
}

void UIAnimatedElementModuleBlueprints::ShowMotion(engine::Vec2 smear, float sharpness) {
    // Each further copy lies one more smear behind and is fainter: at a sharpness of 0.5 the
    // alphas are 0.5, 0.25 and so on.
    for (float step = 1; const auto& afterimage : Afterimages) {
        afterimage->GetNode().SetAnchoredPosition(-smear * GetNode().Size() * step);
        afterimage->SetAlpha((1 - sharpness) / step);
        step += 1;
    }
}

void UIAnimatedElementModuleBlueprints::OnDestroyed() {
    // Also frees the slot when the icon gave up on its target. A research icon has no entry of its
    // own, and erasing an absent one does nothing.
    PendingModuleSlotsWithIncomingAnimation.erase(m_equippedSlotIndex);
}
