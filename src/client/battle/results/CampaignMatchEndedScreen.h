#pragma once

#include "client/battle/results/MatchEndedScreen.h"

namespace engine {
class Text;
}

class GameButton;
class RPBar;

/// Says whether a campaign level was won, takes in the research points that it earned, and offers another try.
class CampaignMatchEndedScreen : public MatchEndedScreen {
public:
    static inline engine::Handle<CampaignMatchEndedScreen> Instance;

    engine::Handle<engine::Node> SPVictoryLabel;
    engine::Handle<engine::Node> SPDefeatLabel;
    /// Speaks of the ring only in a level that has one.
    engine::Handle<engine::Text> DefeatAdvice;
    engine::Handle<engine::Text> LevelTitle;
    engine::Handle<engine::Node> SPRewardContainer;
    engine::Handle<engine::Node> SPRetryButton;
    engine::Handle<GameButton> RetryButton;
    engine::Handle<engine::Node> ExitButton;
    engine::Handle<RPBar> RewardsBar;

    void Populate(ClientLevel& clientLevel, Fader& levelFader);
    void OnRetrySinglePlayerLevelButtonClicked();
    /// Leaves, unless a research reward is still counting up: then it is shown at once, ready to be collected.
    void OnGoHomeClicked();

protected:
    void OnCreated() override;
    void Update() override;

private:
    bool WouldLeaveRewardUnseen() const;

    bool m_retryButtonClicked = false;
    bool m_isWon = false;
};
