/*
 * Drives the home screen's combat page through a simulated client: each test starts a TestClient
 * at home with a chosen progress, taps widgets or calls the page directly, waits for the outcome
 * and then checks texts, player state and named screens. The UI is reached through singletons such
 * as HomeUI::Instance, which exist only while their screen or dialog is open, so tests also use a
 * null Instance as the sign that something has closed. Player state is prepared in the StartAtHome
 * callback and changed later through EditPlayer or LocalPlayer(). Entering a level removes the
 * home screen, so WaitForLevel comes last among the steps that touch home widgets.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/home/ClientTutorialManager.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/combat/CombatCampaignNode.h"
#include "client/home/combat/EquippedModulesArea.h"
#include "client/home/combat/EquippedTurretsArea.h"
#include "client/home/combat/MatchmakingPanel.h"
#include "client/home/combat/ModuleButton_Equip.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/combat/pickers/PickBattleshipDialog.h"
#include "client/home/combat/pickers/PickGameModeDialog.h"
#include "client/home/combat/pickers/PickGameModeItem.h"
#include "client/home/combat/pickers/PickInstallModuleDialog.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/home/profile/ChangeNameAndPortraitDialog.h"
#include "client/home/turrets/TurretButtonOnShip.h"
#include "client/shell/Game.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/Fillbar.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/render/world/Sprite.h"
#include "support/client/TestClient.h"

namespace {

// Looks the page up on each call, because the home screen can be unloaded and loaded again within
// a test. It dereferences HomeUI::Instance unchecked, so call it only while the home screen
// exists.
PageCombat& CombatPage() {
    return *HomeUI::Instance->CombatPage;
}

// The result is a module's data index, to be compared with LogicModuleData::DataIndex(). It is
// read from the current ship, so it follows a change of ship.
int32_t ModuleInSlot(size_t slot) {
    return CombatPage().GetCurrentOwnedShipInfo().InstalledModules.at(slot);
}

// The first check uses the size the client already has, so call this in portrait. It ends in
// portrait too, whatever came before, and settles after each resize so that the next step meets a
// finished layout. For example, "pick_mode" checks the screens "pick_mode" and
// "pick_mode_landscape".
void CheckBothOrientations(TestClient& client, const std::string& name) {
    client.Settle();
    client.CheckScreen(name);
    client.Resize(TestClient::kLandscape);
    client.Settle();
    client.CheckScreen(name + "_landscape");
    client.Resize(TestClient::kPortrait);
    client.Settle();
}

// Waits for both halves of the switch, the level being there and the home UI being gone, before
// checking that the hangar world went with it. References to home widgets must not be used after
// this returns.
void WaitForLevel(TestClient& client) {
    client.WaitUntil([] { return Game::CurrentLevel() && !HomeUI::Instance; }, 60);
    client.Step(2);
    EXPECT_FALSE(HomeUI3DWorld::Instance);
}

/// A player who has won three levels of the campaign, and has nothing to collect, install or upgrade.
void PutMidCampaign(LogicHumanPlayerSaveDataT& player) {
    // Graduate progress is turned back to the campaign here. The zero RP and credits keep the
    // collect and upgrade reminders quiet, and the ClientTutorialManager test raises them again
    // one at a time to provoke each refusal.
    player.NameSet = false;
    player.Campaign->UnlockedLevel = 3;
    player.TechManager->Rp = 0;
    player.StoredCredits = 0;
}

TEST(PageCombat, FindsAMatchAfterOneSearchWasCancelled) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);
    // Both references are kept across the cancelled search, so the test relies on cancelling to
    // bring back the same home screen and hangar instead of building new ones.
    const HomeUI& home = *HomeUI::Instance;
    const HomeUI3DWorld& hangar = *HomeUI3DWorld::Instance;
    EXPECT_FALSE(CombatPage().FleetButton->IsActive()) << "there is only one ship";

    client.Tap(CombatPage().StartBattleButton);
    client.WaitForKey("TID_FINDING_MATCH");
    client.Run(1);
    // During a search the home screen is only inactive, not destroyed, which is why its header can
    // still be read below.
    EXPECT_FALSE(home.IsActive());
    EXPECT_FALSE(home.Footer->IsActive());
    EXPECT_NEAR(hangar.CameraPos.y, HomeUI3DWorld::matchmaking_ship_y, 1);
    // The number found so far depends on timing, so any count from 1 to 6 is accepted, while the
    // total must be 6.
    EXPECT_THAT(client.TextOf(home.Header->MatchmakingIndicator->MatchmakingNumParticipantsFoundSoFar),
                testing::MatchesRegex("[1-6]/6"));
    client.CheckScreen("matchmaking");

    client.Tap("cancelMatchmaking");
    client.WaitUntil([&] { return home.IsActive(); });
    // The home screen becomes active before the camera has finished its way back, so the client
    // runs on first. The checks below are exact, unlike the one made during the search: camera and
    // ship must land on 0, not merely near it.
    client.Run(5);
    EXPECT_EQ(Game::CurrentLevel(), nullptr);
    EXPECT_EQ(hangar.CameraPos.y, 0);
    EXPECT_EQ(hangar.GetModel()->GetNode().Y(), 0);

    client.Tap(CombatPage().StartBattleButton);
    WaitForLevel(client);
}

TEST(PageCombat, TakesUpAStatusThatCameWhileThereWasNoHomeScreen) {
    TestClient client(TestClient::kLandscape);
    client.StartAtHome(Progress::Graduate);
    LogicMessageMatchmakingStatusUpdate status;
    status.IsInMatchmaking = true;
    status.LevelData = 2;
    status.CurrentPlayersFound = 3;
    status.MaxPlayersToFind = 6;
    status.ExpectedSecondsLeft = 400;
    // The local player stands in as their own teammate, so the header must show kPlayerName as the
    // teammate's name.
    status.Teammate = LocalPlayer().CreateNewPlayerInfo();

    GameUI::Instance->UnloadHomeUI();
    client.Step();
    // Set after the old home screen is unloaded and before the new one is loaded, so the status
    // can only be shown if the new screen picks up the pending message itself.
    HomeUI::PendingMMMessage = std::make_shared<LogicMessageMatchmakingStatusUpdate>(status);
    GameUI::Instance->LoadHomeUI();
    client.Run(1);
    HomeUIHeader& header = *HomeUI::Instance->Header;
    const MatchmakingPanel& panel = *header.MatchmakingIndicator;
    EXPECT_EQ(client.TextOf(panel.MatchmakingNumParticipantsFoundSoFar), "3/6");
    // A wait of 400 seconds is shown as unknown instead of as a number.
    EXPECT_EQ(client.TextOf(panel.SecondsLeft), Loc("TID_WAIT_TIME_UNKNOWN"));
    EXPECT_EQ(client.TextOf(header.MMTeammateName), TestClient::kPlayerName);
    client.CheckScreen("matchmaking_landscape");

    // With 2 seconds left and a run of 4, the countdown passes its end. The label must then stay
    // at zero: a text such as "-2" would not start with "0".
    status.ExpectedSecondsLeft = 2;
    header.OnMatchmakingUpdated(status);
    client.Run(4);
    EXPECT_THAT(client.TextOf(panel.SecondsLeft), testing::StartsWith("0"));
}

TEST(PageCombat, PicksAModeButNotALockedOne) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);
    const LogicLevelData& open = *Tables().GetLevelByName("MP_Capture");
    const LogicLevelData& locked = *Tables().GetLevelByName("MP_Assault");

    client.Tap(CombatPage().GameModeButton);
    CheckBothOrientations(client, "pick_mode");
    EXPECT_FALSE(PickGameModeDialog::Instance->RankedArea->IsActive());
    // Tapping a locked mode only explains which zone unlocks it. The dialog has to stay open,
    // since the open mode is tapped in it next.
    client.TapKey(locked.TextHeader);
    client.WaitForText(Loc("TID_GAME_MODE_LOCKED", locked.MPMinZone));
    client.TapKey(open.TextHeader);
    client.WaitUntil(
        [&] { return LocalPlayer().SelectedGameMode == open.DataIndex() && !PickGameModeDialog::Instance; });
    EXPECT_EQ(client.TextOf(CombatPage().GameModeButton->Text), Loc(open.TextHeader));

    // The ranked area was hidden before this edit. Claiming up to the last progression entry,
    // index 9 if there were 10, makes it available, and the dialog is opened anew to show it.
    client.EditPlayer([](auto& player) { player.InfluenceRewardClaimed = Tables().m_lstZoneProgression.Count() - 1; });
    client.Tap(CombatPage().GameModeButton);
    client.Settle();
    client.CheckScreen("pick_mode_ranked");
    client.Tap(PickGameModeDialog::Instance->RankedItem);
    client.WaitUntil([] { return CombatPage().GameModeButtonRankedIndicator->IsActive(); });
    // SelectedGameMode otherwise holds the data index of a level, so ranked play is marked by a
    // constant in the same field.
    EXPECT_EQ(LocalPlayer().SelectedGameMode, LogicHumanPlayer::kRankedGameMode);
    client.Settle();
    client.Tap(CombatPage().DailyRPButton);
    client.Settle();
    client.CheckScreen("home_ranked");
}

TEST(PageCombat, ListsTheFleetAndShowsTheShipThatWasPicked) {
    TestClient client;
    client.StartAtHome(Progress::Veteran, [](LogicHumanPlayerSaveDataT& player) {
        auto& ships = player.ShipManager->OwnedShips;
        // This must shrink the list: entries added by growing it would be null, and the next lines
        // dereference them.
        ships.resize(3);
        ships[1]->ShipXP = 1;
        // Upgrade levels count from 0, so a ship with 5 levels is at the top at 4. This is what
        // makes the top-level label appear in the picker.
        ships[2]->UpgradeLevel = Tables().GetShipByIndex(ships[2]->ShipDataIndex).NumLevels() - 1;
    });
    client.Tap(CombatPage().FleetButton);
    CheckBothOrientations(client, "pick_ship");
    EXPECT_EQ(PickBattleshipDialog::Instance->UnlockedContainer->ChildCount(), 3);
    // Owned and locked ships together fill MaxPlayerShips(), so three owned ships leave the rest
    // in the locked list.
    EXPECT_EQ(PickBattleshipDialog::Instance->LockedContainer->ChildCount(), PageCombat::MaxPlayerShips() - 3);
    EXPECT_TRUE(client.Shows(Loc("TID_SHIP_AT_TOP_LEVEL")));
    client.PressKey(engine::Key::Escape);
    client.Settle();

    const LogicBattleshipData& other = Tables().GetShipByIndex(LocalPlayer().ShipManager->OwnedShips[1].ShipDataIdx);
    int picked = -1;
    // In this use the dialog hands the ship's data index to the callback. The callback writes to a
    // local by reference, so the dialog must not call it after this test has ended.
    GameUI::Instance->ShowPickBattleshipDialog(true, [&](int shipDataIdx) { picked = shipDataIdx; });
    client.Settle();
    EXPECT_FALSE(PickBattleshipDialog::Instance->LockedLabel->IsActive());
    client.TapKey(other.TID);
    EXPECT_EQ(picked, other.DataIndex());
    client.PressKey(engine::Key::Escape);

    LogicMessagePickBattleship request;
    request.ShipDataIdx = picked;
    // The page and the request carry the same index, so the page shows the ship that the server is
    // asked to select.
    CombatPage().OnNewBattleshipSelected(picked);
    client.Request(request);
    EXPECT_EQ(client.TextOf(CombatPage().BattleshipName), Loc(other.TID));
    const auto& buttons = CombatPage().EquipTurretsContainer->Buttons();
    // Stops the test if the counts differ, before a button is indexed. The ship needs at least two
    // turret slots for index 1 below.
    ASSERT_EQ(buttons.size(), other.TurretPos.size());
    // The buttons are flat widgets laid over a 3D ship, so button 1 must lie less than 1 unit from
    // where the hangar projects turret slot 1.
    EXPECT_LT(glm::distance(client.PointOf(buttons[1]), CombatPage().Hangar()->GetTurretSlotScreenSpacePos(1)), 1);
    CheckBothOrientations(client, "home_other_ship");
}

TEST(PageCombat, AZoneAShipOrAModeThatTheTablesLackGetsAStandIn) {
    // A zone just past the last one in portrait, and one before the first in landscape.
    constexpr std::array kCases{std::pair{TestClient::kPortrait, true}, std::pair{TestClient::kLandscape, false}};
    for (const auto& [screen, isPastTheLast] : kCases) {
        TestClient client(screen);
        client.StartAtHome(Progress::Veteran, [&](LogicHumanPlayerSaveDataT& player) {
            // Valid indexes run from 0 to Count() - 1, so Count() is the first one the table
            // lacks. The ship and the mode are past the end in both rounds; only the zone changes
            // sides.
            player.CurrentZone = isPastTheLast ? Tables().m_lstZones.Count() : -1;
            player.ShipManager->LastShipUsedDataIdx = Tables().m_lstBattleshipData.Count();
            player.SelectedGameMode = Tables().m_lstLevels.Count();
        });
        client.Settle();
        const int32_t zones = Tables().m_lstZones.Count();
        const std::vector<std::string> errors = client.TakeErrors();
        // The error message counts zones from 1. With 12 zones, index 12 is reported as zone 13
        // and index -1 as zone 0.
        const int32_t named = isPastTheLast ? zones + 1 : 0;
        const std::string zoneError = fmt::format("no scenery for zone {}: there are {} zones", named, zones);
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(zoneError)));
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("The selected ship")));
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("The selected mode")));

        const LogicZoneData& nearest = Tables().m_lstZones[isPastTheLast ? zones - 1 : 0];
        const std::string& scenery =
            screen.x > screen.y ? nearest.ShipyardBackground_Landscape : nearest.ShipyardBackground_Portrait;
        const auto sky = CombatPage().Hangar()->GetNode().Find("sky");
        ASSERT_TRUE(sky);
        EXPECT_EQ(sky->Get<engine::Sprite>()->Picture->Name(), "zones/shipyard/" + scenery);

        // The ship falls back to the first one owned and the mode to kFirstGameMode, and a battle
        // can still be started with them.
        const LogicOwnedShipInfo& first = LocalPlayer().ShipManager->GetFirstOwnedShip();
        EXPECT_EQ(client.TextOf(CombatPage().BattleshipName), Loc(Tables().GetShipByIndex(first.ShipDataIdx).TID));
        EXPECT_TRUE(CombatPage().Hangar()->GetModel());
        const LogicLevelData& firstMode = Tables().m_lstLevels[LogicHumanPlayer::kFirstGameMode];
        EXPECT_EQ(client.TextOf(CombatPage().GameModeButton->Text), Loc(firstMode.TextHeader));
        EXPECT_TRUE(client.CanTap(CombatPage().StartBattleButton));
    }
}

TEST(PageCombat, InstallsModulesFromThePickerAndOnAChosenSlot) {
    TestClient client;
    client.StartAtHome();
    const LogicModuleData& first = *Tables().GetModuleByName("AegisDome");
    const LogicModuleData& second = *Tables().GetModuleByName("Lancer");
    const auto slot = [](int index) { return CombatPage().EquipModulesArea->GetButtonForSlot(index); };

    client.Tap(slot(1));
    CheckBothOrientations(client, "pick_module");
    const PickInstallModuleDialog& picker = *PickInstallModuleDialog::Instance;
    EXPECT_EQ(picker.AlreadyInstalledElsewhereContainer->ChildCount(), 4);
    // Tapping the matching label can close the picker while the list is still being walked, so
    // each label is tested for null before its value is read.
    for (const auto& label : picker.Container->GetAllInChildren<engine::Text>()) {
        if (label && label->Value == Loc(first.TID)) {
            client.Tap(label);
        }
    }
    client.WaitUntil([&] { return ModuleInSlot(1) == first.DataIndex() && !PickInstallModuleDialog::Instance; });
    client.Settle();

    client.Tap("researchTab");
    client.Run(1);
    // Called from the research tab on purpose. No tab is tapped before slot 3, so entering this
    // mode has to bring the combat page back by itself.
    CombatPage().EnterInstallModuleOnSlotMode(second.DataIndex());
    client.Run(1);
    CheckBothOrientations(client, "home_choose_slot");
    client.Tap(slot(3));
    client.WaitUntil([&] { return ModuleInSlot(3) == second.DataIndex(); });
    // Installing the module ends the mode, so a later tap on a slot does not install it again.
    EXPECT_EQ(CombatPage().ModuleInstallOnSlotDataIdx(), PageCombat::kOff);

    CombatPage().EnterBindTurretOnSlotMode(0);
    client.Run(1);
    // Turret index 0 is a valid value here, so whether the mode is on has to be tested against
    // kOff, not against zero.
    EXPECT_EQ(CombatPage().BindingTurretIdx(), 0);
    client.Tap("researchTab");
    client.Run(1);
    EXPECT_EQ(CombatPage().BindingTurretIdx(), PageCombat::kOff) << "paging away ends the mode";
    EXPECT_FALSE(CombatPage().SelectBindTurretSlotPanel->IsActive());
}

TEST(PageCombat, StartsTheNextCampaignLevelUntilCombatIsUnlocked) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, PutMidCampaign);
    const PageCombat& page = CombatPage();
    EXPECT_FALSE(ChangeNameAndPortraitDialog::Instance);
    EXPECT_FALSE(page.GameModeButton->IsActive());
    // The three levels won have indexes 0 to 2, so the label counts 3 while the next level to play
    // is the entry at index 3.
    EXPECT_EQ(client.TextOf(page.TutorialProgressLabel), fmt::format("3 / {}", Tables().Globals.CombatUnlockLevel));
    EXPECT_EQ(client.TextOf(page.TutorialLevelName), Loc(Tables().m_lstCampaigns[3].TitleTID));
    CheckBothOrientations(client, "home_campaign");

    client.Tap(page.StartBattleButton);
    WaitForLevel(client);
    EXPECT_EQ(Game::CurrentLevel()->SinglePlayerCampaignMapIndex(), 3);
}

TEST(CombatCampaignNode, RefusesALockedLevelAndAsksBeforeRepeatingOne) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, PutMidCampaign);
    // Searches the whole scene on each call and dereferences the result unchecked, so the index
    // must belong to a node that is present.
    const auto node = [](int index) {
        const auto nodes = engine::Scene::Current().Root().GetAllInChildren<CombatCampaignNode>();
        return *std::ranges::find(nodes, index, [](const auto& each) { return each->NodeIdx; });
    };
    client.Tap("zoneProgress");
    client.Run(2);
    // With three levels won, index 3 is the next one and 4 is still locked. Index 1, tapped later,
    // is already won and therefore asks first.
    client.Tap(node(4));
    client.WaitForKey("TID_CAMPAING_LEVEL_LOCKED");
    client.CheckScreen("campaign_nodes");

    client.Tap(node(1));
    client.WaitForKey("TID_CONFIRM_OLD_CAMPAIGN");
    client.Settle();
    // The question alone must not start the level; only the tap on OK does.
    EXPECT_EQ(Game::CurrentLevel(), nullptr);
    client.TapKey("TID_OK");
    WaitForLevel(client);
    EXPECT_EQ(Game::CurrentLevel()->SinglePlayerCampaignMapIndex(), 1);
}

TEST(ClientTutorialManager, NamesTheFirstThingLeftToDoBeforeTheNextLevel) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, PutMidCampaign);
    const auto expectRefusal = [&](const std::string& text) {
        // A refusal leaves the home screen on the research page. Going back to the combat page
        // first ensures that each call has to make that switch itself, instead of passing on the
        // previous one's result.
        HomeUI::Instance->OnPageClicked(HomeUI::kCombatPage);
        EXPECT_FALSE(ClientTutorialManager::OnCampaignButtonClicked());
        EXPECT_EQ(HomeUI::Instance->SelectedIdx(), HomeUI::kResearchPage);
        client.WaitForText(text);
    };

    LogicTechManager& tech = *LocalPlayer().TechManager;
    int32_t& slot = LocalPlayer().ShipManager->OwnedShips[0].InstalledModules[0];
    // Empties the slot and keeps the index it held, so that the refusal can be checked to name the
    // removed module. The slot must hold a module at this point, as the old value indexes the
    // table.
    const LogicModuleData& starter = Tables().m_lstModuleData[std::exchange(slot, LogicOwnedShipInfo::kNoModule)];
    // The slot is empty as well by now, so two reasons apply at once and the RP reward has to be
    // named first. Setting RP to 0 then leaves the missing module as the reason.
    tech.RP = Tables().Globals.RPCapacity;
    expectRefusal(Loc("TID_COMBAT_FAIL_MUST_COLLECT_RP_REWARD"));
    tech.RP = 0;
    expectRefusal(Loc("TID_COMBAT_FAIL_MUST_INSTALL_MOD", Loc(starter.TID)));

    client.EditPlayer([&](LogicHumanPlayerSaveDataT& player) {
        for (auto& status : player.TechManager->ModuleStatuses) {
            status->UpgradeLevelUnlocked = 0;
            // Gives each module just the blueprints its next level needs. Credits are still 0 from
            // PutMidCampaign, so the upgrades are ready but cannot be paid for, and the next level
            // may start. Adding credits alone then turns this into a refusal.
            status->BlueprintsCollected = Tables().m_lstModuleData[status->Key].UnlockBlueprints.at(1);
        }
    });
    EXPECT_TRUE(ClientTutorialManager::OnCampaignButtonClicked()) << "an upgrade that is too dear does not count";
    client.EditPlayer([](auto& player) { player.StoredCredits = 100000; });
    expectRefusal(Loc("TID_COMBAT_FAIL_MUST_UPGRADE_MODULE"));
}

TEST(ClientTutorialManager, InsistsOnANameOnceAfterTheCampaign) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, [](auto& player) { player.NameSet = false; });
    // Escape must not get rid of the dialog while the name is unset.
    client.PressKey(engine::Key::Escape);
    client.Settle();
    ASSERT_TRUE(ChangeNameAndPortraitDialog::Instance);

    ChangeNameAndPortraitDialog::Instance->Frame->FadeOut();
    client.WaitUntil([] { return !ChangeNameAndPortraitDialog::Instance; });
    // Two refreshes arrive before the client settles, and both find the name still unset. Only one
    // new dialog may come of them.
    HomeUI::Instance->OnLocalPlayerRefreshed(PlayerSaveFields::Misc_Frequent);
    HomeUI::Instance->OnLocalPlayerRefreshed(PlayerSaveFields::Misc_Frequent);
    client.Settle();
    // Counts the dialogs in the scene, because Instance can point to only one and would hide a
    // duplicate.
    EXPECT_EQ(engine::Scene::Current().Root().GetAllInChildren<ChangeNameAndPortraitDialog>().size(), 1u);
}

} // namespace
