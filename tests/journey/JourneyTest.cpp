/*
 * Plays one new account through the client in a single long test: intro, campaign, a name, up to
 * two matches, a research reward, an upgrade, a replay and a restart. Each helper begins on the
 * screen where the one before it stopped, so the order of calls in the test is part of what makes
 * them work. They share one client, and Look numbers their screenshots in the order in which they
 * are taken. A failed expectation lets the story go on, while the assertions in the test body end
 * it.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/ReplayControls.h"
#include "client/home/ClientTutorialManager.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/EquippedModulesArea.h"
#include "client/home/combat/ModuleButton_Equip.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/events/ActivityLogItem.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/profile/ChangeNameAndPortraitDialog.h"
#include "client/home/research/ModuleBlueprintsContainer.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/PageResearch.h"
#include "client/home/resources/ArtifactRewardsPopup.h"
#include "client/home/rewards/RPBar.h"
#include "client/shell/Game.h"
#include "client/shell/loading/Intro.h"
#include "client/ui/widgets/GameButton.h"
#include "client/ui/widgets/GameInputField.h"
#include "support/client/BattleClient.h"

namespace {

/// A new player's first hour. Nothing is prepared and no request is sent but by a tap.
class Journey : public testing::Test {
protected:
    Journey() { client.FrameSeconds = 1.0 / 20; }

    /// The screenshots are numbered, so that they can be read as a story.
    void Look(std::string_view name) { client.CheckScreen(fmt::format("journey_{:02}_{}", ++m_looks, name)); }

    // Looked up afresh at each call, and valid only while the home screen exists.
    static PageCombat& CombatPage() { return *HomeUI::Instance->CombatPage; }

    void TurnTo(const char* tab) {
        client.Tap(tab);
        client.Run(1);
    }

    // The server has to run before the client is launched, and the picture has to be taken before
    // the intro is skipped.
    void WatchIntro() {
        client.Server.Start();
        client.Launch();
        client.WaitUntil([] { return Intro::Instance != nullptr; }, 120);
        client.Run(4);
        Look("intro");
        client.SkipIntro();
        client.WaitUntilLoaded();
    }

    // Plays in two parts so that a picture can be taken in the middle. Who won is not looked at
    // here; WinLevel does that.
    void FinishLevel() {
        client.WaitForBar();
        Look("level_start");
        client.PlayByHand(30);
        Look("level");
        client.PlayByHand();
    }

    /// The later missions can be lost, depending on the tick on which each order arrives.
    void WinLevel() {
        // With the first attempt this makes eleven plays at most. A level still lost after them
        // shows up in CollectCampaignReward, which waits for the victory text.
        constexpr int kMostRetries = 10;
        FinishLevel();
        for (int retry = 0; retry < kMostRetries && !client.Level().client_SPSuccess; ++retry) {
            // A retry starts a level with another ID. Without waiting for that change, FinishLevel
            // could begin on the lost level, which is still the current one just after the tap.
            const int64_t lostLevel = client.Level().LevelID;
            client.WaitForKey("TID_RESULT_RETRY");
            client.Run(2);
            client.TapKey("TID_RESULT_RETRY");
            client.WaitUntil([&] { return Game::CurrentLevel() && Game::CurrentLevel()->LevelID != lostLevel; });
            client.Settle();
            FinishLevel();
        }
    }

    void CollectCampaignReward() {
        client.WaitForKey("TID_RESULT_VICTORY");
        client.WaitFor("rewardsBar/ready", 20);
        Look("victory");
        client.TapAndSettle(RPBar::Instance->RewardsArea);
        Look("reward");
        // Not every reward unlocks a module, so the overlay is tapped away only where there is
        // one.
        if (const auto overlay = engine::Scene::Current().Root().GetInChildren<ModuleUnlockedOverlay>()) {
            client.TapAndSettle(overlay);
        }
        // Once combat is unlocked, the way home is a button that must be tapped. Before that the
        // client is expected to get there by itself, so the wait below serves both cases.
        if (ClientTutorialManager::IsCombatUnlocked()) {
            client.Tap("home");
        }
        client.WaitForHome();
        client.Run(2);
        Look("home");
    }

    void StartNextCampaignLevel() { client.Tap(CombatPage().StartBattleButton); }

    void FillLastSlot() {
        // The expectation at the end reads through this same reference, so it counts on the list
        // being changed in place. There must be at least one slot: with three, the index tapped is
        // 2. As no slot may be empty afterwards, the last must be the only one to fill.
        const auto& slots = CombatPage().GetCurrentOwnedShipInfo().InstalledModules;
        client.TapAndSettle(CombatPage().EquipModulesArea->GetButtonForSlot(static_cast<int>(slots.size()) - 1));
        Look("pick_module");
        client.TapAndSettle("PickInstallModuleItem");
        client.Run(1.5);
        EXPECT_THAT(slots, testing::Not(testing::Contains(LogicOwnedShipInfo::kNoModule)));
    }

    // Needs a card whose upgrade button is active. The level is read before the first tap, so that
    // the expectation can ask for exactly one more once both dialogs are confirmed.
    void Upgrade(ModuleBlueprintsItem& card) {
        const int32_t module = card.ModuleIdx();
        const int32_t level = LocalPlayer().TechManager->GetModuleUnlockLevel(module);
        client.TapAndSettle(card);
        client.TapAndSettle(card.UpgradeButton);
        client.Run(1);
        Look("upgrade");
        client.TapAndSettle("ModuleInfoDialog/upgrade");
        client.TapAndSettle("ConfirmCreditsSpendDialog/confirm");
        Look("upgraded");
        EXPECT_EQ(LocalPlayer().TechManager->GetModuleUnlockLevel(module), level + 1);
    }

    // The first two missions are led by lessons, each found by its text key, and are played once
    // without a retry. The module is fitted between them, as the first reward provides it.
    void PlayCampaign() {
        client.FollowLesson("TID_T1_WASP_PROMPT", 2);
        client.FollowLesson("TID_T1_BULWARK_PROMPT", 1);
        client.FollowLesson("TID_T1_DEPLOY_FIGHTERS", 5);
        FinishLevel();
        CollectCampaignReward();
        FillLastSlot();

        StartNextCampaignLevel();
        client.FollowLesson("TID_T2_MOVE_1", 1);
        client.FollowLesson("TID_T2_DEFEND_AGAINST_BULWARK", 5);
        client.FollowLesson("TID_T2_MOVE_2", 1);
        client.FollowLesson("TID_T2_DEPLOY_BULWARK", 1);
        client.FollowLesson("TID_T2_DEPLOY_ARROWS", 2);
        FinishLevel();
        CollectCampaignReward();

        // The number of missions is left to the game. The check for a fatal failure keeps the loop
        // from going round for ever when combat can no longer be unlocked.
        while (!ClientTutorialManager::IsCombatUnlocked() && !HasFatalFailure()) {
            StartNextCampaignLevel();
            WinLevel();
            CollectCampaignReward();
        }
    }

    void ChooseName(const std::string& name) {
        GameInputField& field = *ChangeNameAndPortraitDialog::Instance->InputField;
        client.Tap(field);
        // One Backspace a round until the field reads empty, whatever the length of the name in
        // it, since typing would otherwise add to that name.
        while (!field.GetText().empty()) {
            client.PressKey(engine::Key::Backspace);
        }
        client.Type(name);
        Look("name");
        client.TapKey("TID_OK");
        client.Run(1);
        Look("named");
    }

    // Either outcome of the match will do, so there is no retry.
    void PlayMatch(const LogicLevelData& mode) {
        TurnTo("combatTab");
        client.TapAndSettle(CombatPage().GameModeButton);
        Look("modes");
        client.TapKey(mode.TextHeader);
        client.Run(1);
        client.Tap(CombatPage().StartBattleButton);
        client.Run(1);
        Look("matchmaking");
        FinishLevel();
        // Compares addresses: the level must use the very table entry that was asked for, not one
        // that merely looks like it.
        EXPECT_EQ(&client.Level().GetLevelData(), &mode);
        client.OpenResults();
        client.Run(2);
        Look("results");
        client.TapKey("TID_RESULT_CONTINUE");
        client.WaitForHome();
        client.Run(1);
        Look("home_after_match");
    }

    void CollectResearchReward() {
        TurnTo("researchTab");
        client.WaitForKey("TID_RESEARCH_COLLECT");
        Look("research");
        // Read before the tap, because collecting takes one full capacity and leaves the surplus.
        // If the bar held 100, say, 120 points would become 20.
        const int32_t points = LocalPlayer().TechManager->RP;
        client.Tap(RPBar::Instance->RewardsArea);
        client.WaitUntil([&] { return client.CountOf<ArtifactRewardsPopup>() > 0; });
        // The number of popups is not fixed. The loop ends when none is left, or once any
        // expectation in the test has failed.
        while (client.CountOf<ArtifactRewardsPopup>() > 0 && !HasFailure()) {
            client.Run(2);
            Look("artifact");
            client.TapAt(engine::Screen::Size() / 2.0f);
            client.Settle();
        }
        client.Run(2);
        Look("collected");
        EXPECT_EQ(LocalPlayer().TechManager->RP, points - Tables().Globals.RPCapacity);
    }

    void WatchLatestReplay() {
        client.TapAndSettle("Header/player");
        client.TapAndSettle("PlayerMenuPopup/combatLog");
        Look("activity_log");
        client.Tap(client.Find<ActivityLogItem>().ViewReplayButton);
        client.WaitUntil([] { return ReplayControls::Instance != nullptr; });
        client.Run(1);
        // If each tap doubles the speed, three of them lead from 1 to 8 times, which shortens the
        // wait for the end.
        for (int doubling = 0; doubling < 3; ++doubling) {
            client.Tap("speed");
        }
        client.Run(5);
        Look("replay");
        client.WaitUntil([] { return BattleClient::Level().MatchEnded(); }, 60);
        client.Run(1);
        Look("replay_end");
    }

    BattleClient client;

private:
    // Raised before use, so the first picture is journey_01_intro. Each retry in WinLevel takes
    // two pictures and moves the later numbers up by two.
    int m_looks = 0;
};

TEST_F(Journey, FromTheIntroToTheReplayOfAFirstMatch) {
    WatchIntro();
    // A fatal failure inside a helper returns from that helper alone, so it has to be passed on
    // here to end the test.
    ASSERT_NO_FATAL_FAILURE(PlayCampaign());
    ChooseName("Vesper");
    // A win fills the research bar, and so do two losses.
    for (int match = 0; match < 2 && !LocalPlayer().TechManager->CanCollectReward(); ++match) {
        PlayMatch(*Tables().GetLevelByName("MP_Capture"));
    }
    // Needs at least one match played. The ID is kept to show later that the replay is of this
    // match.
    const int64_t matchId = LocalPlayer().RecentMatches.back().LevelID;
    CollectResearchReward();

    const auto cards =
        HomeUI::Instance->ResearchPage->DiscoveredModulesContainer->GetAllInChildren<ModuleBlueprintsItem>();
    const auto ready = std::ranges::find_if(cards, [](const auto& card) { return card->UpgradeButton->IsActive(); });
    ASSERT_NE(ready, cards.end()) << "The first reward opens no upgrade";
    // The index is kept because the cards do not outlive the restart below.
    const int32_t module = (*ready)->ModuleIdx();
    Upgrade(**ready);
    const int32_t moduleLevel = LocalPlayer().TechManager->GetModuleUnlockLevel(module);

    WatchLatestReplay();
    EXPECT_EQ(client.Level().LevelID, matchId);
    client.Tap("leaveReplay");
    client.WaitForHome();

    // The new session has to load the player again, so the expectations after it show that the
    // name and the upgrade were kept.
    client.Restart();
    EXPECT_EQ(LocalPlayer().Name, "Vesper");
    EXPECT_EQ(LocalPlayer().TechManager->GetModuleUnlockLevel(module), moduleLevel);
}

} // namespace
