#include "client/battle/results/CampaignMatchEndedScreen.h"

#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/rewards/RPBar.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

namespace {

/// Longer than the gap within a double tap.
constexpr float kCollectInViewSeconds = 0.4f;

} // namespace

ENGINE_COMPONENT(CampaignMatchEndedScreen, SPVictoryLabel, SPDefeatLabel, DefeatAdvice, LevelTitle, SPRewardContainer,
                 SPRetryButton, RetryButton, ExitButton, RewardsBar, OnRetrySinglePlayerLevelButtonClicked,
                 OnGoHomeClicked);

void CampaignMatchEndedScreen::OnCreated() {
    // The points that the level has earned show the bar as they start flying to it.
    RewardsBar->SetActive(false);
    RPBar::Instance = RewardsBar;
}

void CampaignMatchEndedScreen::Update() {
    SPRewardContainer->SetActive(RewardsBar->IsActive());
}

void CampaignMatchEndedScreen::Populate(ClientLevel& clientLevel, Fader& levelFader) {
    Instance = this;
    m_level = clientLevel;
    LevelFader = levelFader;

    const LogicLevel& level = *clientLevel.GetLogicLevel();
    const int32_t node = level.SinglePlayerCampaignMapIndex();
    const LogicCampaignData& row = Tables().m_lstCampaigns[node];
    const bool isWon = level.client_SPSuccess;
    m_isWon = isWon;
    const bool wasBeatenBefore = node < LocalPlayer().Campaign->UnlockedLevel();
    LevelTitle->SetKey(row.TitleTID);
    SPVictoryLabel->SetActive(isWon);
    SPDefeatLabel->SetActive(!isWon);
    DefeatAdvice->SetKey(level.CollapseBehavior ? "TID_RESULT_DEFEAT_ADVICE_RING" : "TID_RESULT_DEFEAT_ADVICE");
    SPRetryButton->SetActive(!isWon);
    ExitButton->SetActive(isWon || wasBeatenBefore || !row.ForceRetryOnLoss);
    PlayFanfare(isWon);
}

void CampaignMatchEndedScreen::OnRetrySinglePlayerLevelButtonClicked() {
    if (std::exchange(m_retryButtonClicked, true)) {
        return;
    }
    RetryButton->SetLoadingAnimationVisible(true);
    LogicMessageStartCampaignMap request;
    request.CampaignNodeID = m_level->GetLogicLevel()->SinglePlayerCampaignMapIndex();
    SendToServer(request);
}

void CampaignMatchEndedScreen::OnGoHomeClicked() {
    // Once home, only a dot on the research tab would tell of the reward.
    if (WouldLeaveRewardUnseen()) {
        RewardsBar->SetActive(true);
        RewardsBar->StopCounting();
        // The second tap of a double tap would leave before the Collect could be seen.
        ExitButton->Get<GameButton>()->StartRepeatClickDelay(kCollectInViewSeconds);
        return;
    }
    MatchEndedScreen::OnGoHomeClicked();
}

/// Only a win pays research points. A defeat has no room for the bar under its advice, and offers no reward to wait
/// for.
bool CampaignMatchEndedScreen::WouldLeaveRewardUnseen() const {
    return m_isWon && LocalPlayer().TechManager->CanCollectReward() &&
           (!RewardsBar->IsActive() || !RewardsBar->CanCollect());
}
