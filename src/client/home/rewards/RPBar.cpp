/*
 * Draws the research points and lets the player collect the reward for a full bar. Each frame
 * Update moves the displayed amount toward the player's points less those held back for icons, and
 * derives from it whether the reward can be collected. The last true amount is kept in a static,
 * from which the next bar starts. A press either collects or toggles a hint, by the state that the
 * last Update left.
 */
#include "client/home/rewards/RPBar.h"

#include <algorithm>
#include <cmath>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/results/CampaignMatchEndedScreen.h"
#include "client/home/ClientTutorialManager.h"
#include "client/home/HomeUI.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/rewards/RewardDisplay.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(RPBar, RPProgress, RPFillbar, FlaskPrefab, RPIcon, Renderer, RewardsArea, CollectRewardGlow,
                 NextRewardDisplay, RewardButton, OnCollectRewardPressed);

namespace {

constexpr float kFlaskScale = 120;
constexpr float kPointsSnapDistance = 0.01f;
constexpr float kCollectRepeatSeconds = 1;
constexpr float kUnlockedOverlaySeconds = 5;

} // namespace

void RPBar::OnLocalPlayerRefreshed() {
    // Seeds the start value just once; from then on Update keeps it. Without this the first bar
    // would count up from 0.
    if (m_lastRP == kNeverSeen) {
        m_lastRP = LocalPlayer().TechManager->RP;
    }
}

void RPBar::OnStarted() {
    m_lastDisplayedRP = static_cast<float>(std::max(m_lastRP, 0));
    RefreshDisplayedRP(m_lastDisplayedRP);
    RefreshAwardDisplay();
    Renderer->Initialize(FlaskPrefab, *RPIcon, kFlaskScale);
}

void RPBar::RefreshAwardDisplay() {
    if (const auto& rewards = LocalPlayer().TechManager->NextRPRewards; !rewards.empty()) {
        // Masked along with the flask, for a bar that sits in a list.
        NextRewardDisplay->SetReward(rewards.front(), Renderer->MaskSupport);
    }
}

void RPBar::RefreshDisplayedRP(float display) {
    const int32_t capacity = Tables().Globals.RPCapacity;
    // The text may exceed the capacity while the fill stops at full: 130 points of 100 read "130 /
    // 100" on a full bar.
    RPProgress->SetText(fmt::format("{} / {}", static_cast<int64_t>(display), capacity));
    RPFillbar->FillAmount = engine::Clamp01(display / static_cast<float>(capacity));
}

void RPBar::Update() {
    const LogicTechManager& research = *LocalPlayer().TechManager;
    if (m_isCounting) {
        // With 120 points of which 23 are still flying, the bar counts to 97. Each landing lowers
        // the held amount and so raises the target.
        CountToward(research.RP - static_cast<int>(m_totalIncoming));
    } else if (static_cast<float>(research.RP) != m_lastDisplayedRP) {
        m_lastDisplayedRP = static_cast<float>(research.RP);
        RefreshDisplayedRP(m_lastDisplayedRP);
    }

    // Also waits for the displayed amount, so the reward cannot be collected while the bar is
    // still counting up to its capacity.
    m_canCollect = research.CanCollectReward() && static_cast<int>(m_lastDisplayedRP) >= Tables().Globals.RPCapacity;
    NextRewardDisplay->SetCanCollect(m_canCollect);
    CollectRewardGlow->SetActive(m_canCollect);
    m_lastRP = research.RP;
}

void RPBar::CountToward(int target) {
    // Compares whole points. On the way down 20.6 already counts as 20, which is also what the
    // text shows. The reset makes the next count start slowly again.
    if (target == static_cast<int>(m_lastDisplayedRP)) {
        m_interpolateT = 0;
        return;
    }
    const auto goal = static_cast<float>(target);
    m_lastDisplayedRP = engine::Lerp(m_lastDisplayedRP, goal, m_interpolateT);
    m_interpolateT += engine::Time::UnscaledDelta() * BarAnimateSpeed;
    if (std::abs(goal - m_lastDisplayedRP) < kPointsSnapDistance) {
        // The text drops fractions, so 96.995 would still read 96; the snap completes the last
        // point.
        m_lastDisplayedRP = goal;
    }
    RefreshDisplayedRP(m_lastDisplayedRP);
}

void RPBar::OnCollectRewardPressed() {
    if (m_canCollect) {
        Collect();
    } else {
        m_popup.Toggle(Loc("TID_RESEARCH_REWARD_HINT"), *RewardsArea);
    }
    RewardButton->StartRepeatClickDelay(m_canCollect ? kCollectRepeatSeconds : 0);
}

void RPBar::Collect() {
    SendToServer(LogicMessageCollectRPReward());
    const LogicTechManager& research = *LocalPlayer().TechManager;
    if (research.NextRPRewards.empty()) {
        return;
    }
    const LogicReward& reward = research.NextRPRewards.front();
    ShellUtils::PrepareForRewardDisplay(reward, *RewardsArea);

    // Where there is a home screen, that announces a new module.
    const auto* module = dynamic_cast<const LogicModuleData*>(reward.RewardDataRef);
    // The cast gives null for a missing row or one of another kind, so the unlock level is asked
    // for modules only.
    if (!HomeUI::Instance && reward.RewardType == LogicReward::_RewardType::Module && module &&
        research.GetModuleUnlockLevel(module->DataIndex()) == -1) {
        ModuleUnlockedOverlay::CreateForModule(*module, kUnlockedOverlaySeconds);
    }
    // Until combat is unlocked, collecting on the campaign's result screen also acts as a click on
    // its way home.
    if (CampaignMatchEndedScreen::Instance && !ClientTutorialManager::IsCombatUnlocked()) {
        CampaignMatchEndedScreen::Instance->OnGoHomeClicked();
    }
}
