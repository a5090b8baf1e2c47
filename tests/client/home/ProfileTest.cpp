/*
 * Drives a running client against its test server through the name editor, profile, badges,
 * leaderboards, events page and match log of the home screen. Each test makes its own TestClient
 * and mostly shapes the stored player record with an edit function, then taps through the screens
 * and compares widgets, named screens and LocalPlayer() with what is expected. The helpers reach
 * an open dialog through its static Instance, so that dialog must be open before they are called.
 * Settle and the Wait calls let replies and transitions arrive before the next step reads the
 * screen.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/home/HomeUI.h"
#include "client/home/corporation/CorporationBadge.h"
#include "client/home/events/ActivityLogDialog.h"
#include "client/home/events/ActivityLogItem.h"
#include "client/home/events/EventItem.h"
#include "client/home/events/PageEvents.h"
#include "client/home/profile/ChangeNameAndPortraitDialog.h"
#include "client/home/profile/LeaderboardDialog.h"
#include "client/home/profile/LeaderboardItems.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/home/profile/PlayerInfoDialog.h"
#include "client/home/profile/PortraitItem.h"
#include "client/home/profile/PortraitPalette.h"
#include "client/shell/Game.h"
#include "client/shell/settings/WebLinks.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameButton.h"
#include "client/ui/widgets/GameInputField.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/ClientUtils.h"
#include "support/client/TestClient.h"

namespace {

using NameEditor = ChangeNameAndPortraitDialog;

// The popup has to be there before its entry can be tapped, hence the Settle between the two taps.
void ChooseInPlayerMenu(TestClient& client, const std::string& entry) {
    client.Tap("Header/player");
    client.Settle();
    client.Tap("PlayerMenuPopup/" + entry);
    client.Settle();
}

// Clearing the field first makes the typed text replace the current name instead of adding to it.
// The tap gives the field the focus that Type needs. The name editor must be open.
void TypeName(TestClient& client, const std::string& name) {
    NameEditor::Instance->InputField->SetText("");
    client.Tap(NameEditor::Instance->InputField);
    client.Type(name);
}

// Tiles are counted in the order of the dialog's children. Callers pass a row number of the
// portraits table, so this holds as long as the tiles are laid out in table order. An index beyond
// the last tile throws.
PortraitItem& PortraitTile(size_t index) {
    return *NameEditor::Instance->GetAllInChildren<PortraitItem>().at(index);
}

// Turns the visible list into text that ElementsAre can compare: position, name, and a star on the
// highlighted row, as in "2 Tester*". The result is empty while no rows have arrived, which lets
// it serve as a wait condition too.
std::vector<std::string> LeaderboardRows() {
    std::vector<std::string> rows;
    for (const auto& row : LeaderboardDialog::Instance->GetAllInChildren<LeaderboardItem>()) {
        const char* mark = row->Highlight->IsActive() ? "*" : "";
        rows.push_back(fmt::format("{} {}{}", row->PositionText->Value, row->Name->Value, mark));
    }
    return rows;
}

// The first argument is a place in OwnedShips, and at() throws if the player has no ship there.
// The edit captures by value because it runs after this function has returned.
ServerProcess::PlayerEdit WithShipInfluence(size_t ship, int32_t influence) {
    return
        [=](LogicHumanPlayerSaveDataT& player) { player.ShipManager->OwnedShips.at(ship)->ShipInfluence = influence; };
}

} // namespace

TEST(Appearance, AGraduateMustChooseANameThatTheServerAccepts) {
    TestClient client;
    // Without NameSet the editor opens by itself once home is reached. Escape must not close it,
    // as the assertion below checks.
    client.StartAtHome(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) { player.NameSet = false; });
    client.WaitUntil([] { return NameEditor::Instance != nullptr; });
    client.PressKey(engine::Key::Escape);
    client.Settle();
    client.CheckScreenBothWays("choose_name");
    ASSERT_TRUE(NameEditor::Instance);

    TypeName(client, "   ");
    client.TapKey("TID_OK");
    client.WaitForKey("TID_SERVER_BAD_NAME");
    client.Settle();
    ASSERT_TRUE(NameEditor::Instance) << "The player was left without a name";

    // The star is two of the units that the limit counts, and only one is left for it.
    const std::string name(static_cast<size_t>(Tables().Globals.MaxPlayerNameLength - 1), 'W');
    // With a limit of 10 this types nine letters and a star that takes two UTF-16 units: 9 + 2 =
    // 11 is one too many. The star must be dropped whole, not cut in half, so the name checked
    // later is the nine letters alone.
    TypeName(client, name + "\U0001F31F");
    client.Tap(PortraitTile(1));
    // Both colours start at index 0. One step back wraps round to the last backdrop, and one step
    // forward gives detail 1.
    client.Tap("backdrop/previous");
    client.Tap("detail/next");
    client.TapKey("TID_OK");
    client.Settle();
    EXPECT_FALSE(NameEditor::Instance);

    // After a restart the record is loaded anew, so the checks below cover what was saved and not
    // what the dialog left in memory.
    client.Restart();
    EXPECT_EQ(LocalPlayer().Name, name);
    EXPECT_EQ(LocalPlayer().PortraitDataIdx, 1);
    EXPECT_EQ(LocalPlayer().PortraitBgColorIdx,
              PortraitPalette(Tables().m_lstPortraits[1].BackgroundColors).Count() - 1);
    EXPECT_EQ(LocalPlayer().PortraitDetailColorIdx, 1);
    EXPECT_FALSE(NameEditor::Instance);
}

TEST(Appearance, IsEditedFromOnesOwnProfile) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) {
        // Two and a half levels' worth: at 100 XP per level this is 250, which is level 3 (levels
        // count from 1) with the bar at 0.5. Multiplying before dividing keeps the half that 5 / 2
        // would lose in integers.
        player.Xp = Tables().Globals.XPPerLevel * 5 / 2;
        player.PortraitBgColorIdx = 2;
    });
    ChooseInPlayerMenu(client, "profile");
    const auto profile = PlayerInfoDialog::Instance;
    EXPECT_EQ(profile->XPLevel->Value, Loc("TID_PLAYER_XP_LEVEL", 3));
    EXPECT_FLOAT_EQ(profile->XPFillImage->FillAmount, 0.5f);
    EXPECT_FALSE(profile->CorpArea->IsActive());
    client.Settle();
    client.CheckScreenBothWays("own_profile");

    client.Tap(profile->EditIndicator);
    client.Run(2);
    // The profile is hidden, not destroyed, while the editor is open. The same handle is used
    // again once the editor closes.
    EXPECT_FALSE(profile->IsActiveAndEnabled());
    const auto& portraits = Tables().m_lstPortraits;
    // Picks the first portrait tied to ship 1, which this player has not unlocked. Tapping it must
    // explain the lock by naming that ship.
    const auto locked = std::find_if(portraits.begin(), portraits.end(), [](auto& row) { return row.ReqShip == 1; });
    client.ScrollIntoView(PortraitTile(static_cast<size_t>(locked->DataIndex())));
    client.Settle();
    client.Tap(PortraitTile(static_cast<size_t>(locked->DataIndex())));
    client.Settle();
    EXPECT_TRUE(client.Shows(Loc("TID_PORTRAIT_LOCKED", Loc(Tables().GetShipByIndex(1).TID), 1)));
    client.CheckScreen("edit_appearance");

    // Clears away the lock message but leaves the editor open, since TypeName needs its Instance.
    GameUI::Instance->CloseAllPopups();
    TypeName(client, "Vesper");
    client.TapKey("TID_OK");
    client.WaitUntil([&] { return profile->IsActiveAndEnabled() && profile->PlayerName->Value == "Vesper"; });
    // The tap on the locked tile must not have changed the choice, and saving a new name must keep
    // the old portrait and backdrop.
    EXPECT_EQ(LocalPlayer().PortraitDataIdx, 0);
    EXPECT_EQ(LocalPlayer().PortraitBgColorIdx, 2);

    // The server would refuse this name if an unchanged choice were sent.
    LocalPlayer().Name.clear();
    client.Settle();
    client.Tap(profile->EditIndicator);
    client.Settle();
    client.TapKey("TID_OK");
    client.Settle();
    EXPECT_FALSE(client.Shows(Loc("TID_SERVER_BAD_NAME")));
}

TEST(Badges, FallBackToTheDefaultForWhatOtherPlayersMakeUp) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);
    PlayerBadge& badge = client.Find<PlayerBadge>();
    const LogicPortraitData& first = Tables().m_lstPortraits[0];
    // Gives the badge the lowest XP of a level, so level 1 is 0 XP and level 10 is nine times
    // XPPerLevel. Each call refreshes the same badge, and comparing the returned handles tells
    // whether its ring was kept or replaced.
    const auto ringAtLevel = [&](int32_t level) {
        badge.Refresh(0, 0, 0, (level - 1) * Tables().Globals.XPPerLevel);
        return badge.XPIndicator;
    };

    const auto firstRing = ringAtLevel(1);
    // The ring scales with the badge: a node 82 wide would give 82 / 164 = 0.5.
    EXPECT_FLOAT_EQ(firstRing->Scale().x, badge.GetNode().Width() / 164);
    // Level 9 still uses the ring of level 1, level 10 brings another, and level 5000 has none.
    EXPECT_EQ(ringAtLevel(9), firstRing);
    EXPECT_NE(ringAtLevel(10), firstRing);
    EXPECT_FALSE(ringAtLevel(5000));

    // Indices past the end of the tables and a negative XP must give the first portrait, its first
    // backdrop colour and a ring, instead of a failed lookup.
    badge.Refresh(250, 250, 250, INT32_MIN);
    EXPECT_EQ(badge.Icon->Picture->Name(), "portraits/" + first.Icon);
    EXPECT_EQ(badge.Background->Color, PortraitPalette(first.BackgroundColors).At(0));
    EXPECT_TRUE(badge.XPIndicator);
    // Levels outside the colour list are clamped to its nearest end.
    EXPECT_EQ(PlayerBadge::GetColorForXPLevel(-700), UIAssets::PortraitBarColors().front());
    EXPECT_EQ(PlayerBadge::GetColorForXPLevel(INT32_MAX), UIAssets::PortraitBarColors().back());

    // A default player info is a case of its own: a fixed picture, with backdrop and detail
    // hidden.
    badge.RefreshFromPlayerInfo(LogicPlayerInfo());
    EXPECT_EQ(badge.Icon->Picture->Name(), "portraits/rogueBattleship_portrait");
    EXPECT_FALSE(badge.Background->IsActive() || badge.Detail->IsActive());

    const auto emblem = engine::Instantiate<CorporationBadge>(UIAssets::CorporationBadgePrefab);
    emblem->SetBadge({200, 200, 200, 200});
    // The fallback border is row 1 of the badge icons, not row 0.
    EXPECT_EQ(emblem->BorderImage->Picture->Name(), "badges/" + Tables().m_lstBadgeIconData[1].IconFile);
}

TEST(Leaderboards, ListTheStoredPlayersAndLeadToTheirProfiles) {
    using testing::ElementsAre;
    TestClient client;
    const auto rival = client.AddOtherPlayer("Rival", Progress::Veteran, [](LogicHumanPlayerSaveDataT& player) {
        WithShipInfluence(1, 900)(player);
        player.PortraitDataIdx = 2;
        player.PortraitBgColorIdx = 3;
        player.Xp *= 7;
    });
    // The two players lead on different ships, Tester on ship 0 and Rival on ship 1, so each list
    // has its own order and a mix-up of lists shows.
    client.StartAtHome(Progress::Veteran, WithShipInfluence(0, 400));
    client.Tap("eventsTab");
    client.Settle();
    client.CheckScreenBothWays("events");
    client.Tap("events/leaderboards");
    client.Settle();
    client.TapKey("TID_LEADERBOARD_CORPORATIONS");
    client.WaitForKey("TID_LEADERBOARD_EMPTY");
    client.CheckScreen("leaderboard_empty");

    const auto dialog = LeaderboardDialog::Instance;
    // Nothing is awaited between this call and the check, so the rows must come from the list
    // received earlier, before the switch to corporations.
    dialog->OnTopPlayersClicked();
    EXPECT_THAT(LeaderboardRows(), ElementsAre("1 Rival", "2 Tester*")) << "The list was not kept";
    client.Settle();
    client.CheckScreenBothWays("leaderboard_players");

    // The second ship is picked before the first one's list can have come.
    dialog->OnTopBattleshipsClicked();
    dialog->SetSelectedBattleship(1);
    dialog->OnTopPlayersClicked();
    client.WaitUntil([] { return !LeaderboardRows().empty(); });
    // 900 is Rival's influence on ship 1. Had the late reply for ship 0 been shown, the first row
    // would read Tester's 400.
    EXPECT_EQ(dialog->GetInChildren<ShipLeaderboardItem>()->InfluenceAmt->Value, "900");
    client.CheckScreen("leaderboard_ships");
    client.Tap("changeShip");
    client.Settle();
    client.TapText(Loc(Tables().GetShipByIndex(0).TID));
    client.Settle();
    EXPECT_THAT(LeaderboardRows(), ElementsAre("1 Tester*", "2 Rival"));

    LogicMessageCreateAlliance founding;
    founding.AllianceToCreate.m_allianceName = "Night Watch";
    // Rival founds the corporation after the list was loaded, so its name can reach the profile
    // only through the details requested next.
    rival->Request(founding);
    client.TapText("Rival");
    client.Settle();
    client.TapKey("TID_PLAYER_DETAILS_VIEW");
    client.WaitForText("Night Watch");
    const auto profile = PlayerInfoDialog::Instance;
    // Hands the open profile a reply about someone else, here the local player. It must be ignored
    // and Rival's name must stay.
    profile->OnPlayerDataReceived(LocalPlayer().CreateNewPlayerInfo());
    EXPECT_EQ(profile->PlayerName->Value, "Rival");
    EXPECT_FALSE(profile->EditIndicator->IsActive());
    client.Settle();
    EXPECT_NEAR(profile->Frame->ContentRoot->Height(), profile->FadeGroup->GetNode().Height(), 1)
        << "The frame has made no room for the corporation";
    client.Settle();
    client.CheckScreenBothWays("other_profile");

    GameUI::Instance->CloseAllDialogs();
    GameUI::Instance->ShowLeaderboardsDialog(LogicMessageAskForLeaderboards::kModeAlliances);
    // The profile shows "Night Watch" as well, so the text alone could match before the old dialog
    // is gone. The handle turns false once the profile is destroyed.
    client.WaitUntil([&] { return !profile && client.Shows("Night Watch"); });
    client.Settle();
    client.CheckScreenBothWays("leaderboard_corporations");
}

TEST(Events, StayCoveredUntilTheirLevelAndCountDown) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) {
        // One XP short of the unlock level: for level 3 at 100 XP per level this is 2 * 100 - 1 =
        // 199. The single point added below crosses the border.
        player.Xp = (Tables().Globals.EventPageUnlockLvl - 1) * Tables().Globals.XPPerLevel - 1;
    });
    client.Tap("eventsTab");
    client.Settle();
    client.CheckScreenBothWays("events_locked");
    // Tapping a button that lies under the cover throws, which shows that the locked page cannot
    // be used.
    EXPECT_THROW(client.Tap("events/news"), std::runtime_error);

    client.EditPlayer([](LogicHumanPlayerSaveDataT& player) { ++player.Xp; });
    client.Tap("eventsTab");
    client.Settle();
    const auto page = PageEvents::Instance;
    // Puts a tile straight into the live list, without an event from the server. Both times count
    // from now, so 0 makes an event that is already running.
    const auto addTile = [&](int32_t secondsToStart) {
        const auto tile = engine::Instantiate<EventItem>(page->EventItemPrefab, page->LiveEventsRoot);
        tile->SetEvent({.Data = &Tables().m_lstEvents[0],
                        .StartTimestamp = LogicTime::GetFutureTimestamp(secondsToStart),
                        .EndTimestamp = LogicTime::GetFutureTimestamp(600)});
        return tile;
    };
    // Tiles added by hand do not clear the notice that there are no events.
    page->NoLiveEventsIndicator->SetActive(false);
    const auto upcoming = addTile(2);
    const auto running = addTile(0);
    // One step lets the new tiles fill in their timers before the text is read.
    client.Step();
    const std::string timeLeft = running->EndsInTimer->Value;
    client.Run(4);
    // Four seconds take the first tile past its start at two. Its timer must stop at zero and not
    // go negative, while its label still says upcoming.
    EXPECT_EQ(upcoming->StartTimer->Value, ClientUtils::getFormattedTime(0, true, false, false));
    EXPECT_EQ(upcoming->EventType->Value, Loc("TID_UPCOMING_EVENT"));
    EXPECT_EQ(running->EndsInTimer->Value, timeLeft);
    client.CheckScreen("event_tiles");

    client.TapAndSettle("events/news");
    client.CheckScreenBothWays("news");

    const WebLinks links = WebLinks::Load();
    const std::pair<const char*, std::string> buttons[] = {{"events/discord", links.Discord},
                                                           {"events/newsletter", links.Newsletter},
                                                           {"events/velkoris", links.Velkoris},
                                                           {"DialogFrame/velkoris", links.Velkoris}};
    for (const auto& [button, address] : buttons) {
        // A button must be missing exactly when its address is empty. The news dialog is still
        // open here, so the DialogFrame button can be looked up too.
        EXPECT_EQ(!client.TryFind(button), address.empty()) << button;
    }
}

TEST(ActivityLog, TheTimeSinceAMatchGoesOnWhileTheLogIsOpen) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);
    const int32_t playedAt = LogicTime::GetFutureTimestamp(-50);
    client.EditPlayer([playedAt](LogicHumanPlayerSaveDataT& player) {
        auto& match = *player.RecentMatches.emplace_back(std::make_unique<LogicMatchResultSaveDataT>());
        match.ReplayVersion = Tables().Globals.ReplayVersion;
        match.Timestamp = playedAt;
    });
    ChooseInPlayerMenu(client, "combatLog");
    const auto item = client.Find<ActivityLogDialog>().GetInChildren<ActivityLogItem>();
    // Works out the text afresh at each call, so the expected value moves with the clock.
    const auto shown = [&] {
        return ClientUtils::getFormattedTime(LogicTime::GetSecondsSinceTimestamp(playedAt), true, false, false);
    };
    EXPECT_EQ(item->TimeAgo->Value, shown());

    const std::string before = item->TimeAgo->Value;
    client.Run(3);
    EXPECT_NE(item->TimeAgo->Value, before);
    EXPECT_EQ(item->TimeAgo->Value, shown());
    // Some 55 s and then an hour and a half minute: beyond the hour the seconds are left out.
    client.SkipTime(3600 + 90);
    // The same item must outlive the skip, because the log has to update in place and not be
    // rebuilt.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->TimeAgo->Value, shown());
    // 55 + 3690 = 3745 s, which is 1 h 2 min 25 s. The minutes stay at 02 for any 30 to 89 s
    // passed before the skip, so a slow run does no harm.
    EXPECT_EQ(item->TimeAgo->Value, fmt::format("1{} 02{} ", ClientUtils::hourString, ClientUtils::minString));
}

TEST(ActivityLog, ListsMatchesLatestFirstAndPlaysTheirReplays) {
    TestClient client;
    client.StartAtHome();
    ChooseInPlayerMenu(client, "combatLog");
    EXPECT_TRUE(client.Shows(Loc("TID_COMBAT_LOG_EMPTY")));
    client.CheckScreen("activity_log_empty");

    client.EditPlayer([](LogicHumanPlayerSaveDataT& player) {
        auto& outdated = *player.RecentMatches.emplace_back(std::make_unique<LogicMatchResultSaveDataT>());
        // A match recorded under another replay version stays in the log but offers no replay. Its
        // age of 100,000 s puts it below the match played next.
        outdated.ReplayVersion = Tables().Globals.ReplayVersion - 1;
        outdated.Timestamp = LogicTime::GetFutureTimestamp(-100'000);
        outdated.FinalPosition = 8;
    });
    client.Request(LogicMessageStartMPCombat());
    // Wait until the match is really running, so that quitting leaves one on the server to be
    // finished.
    client.WaitUntil([] { return Game::CurrentLevel() && !HomeUI::Instance; }, 30);
    // The bots finish the match far sooner when nobody watches.
    client.Quit();
    client.Server.Advance(std::chrono::minutes(20));
    client.Launch();
    client.WaitUntilLoaded();

    ChooseInPlayerMenu(client, "combatLog");
    const auto items = ActivityLogDialog::Instance->GetAllInChildren<ActivityLogItem>();
    // The list is indexed below, so a wrong size has to end the test here.
    ASSERT_EQ(items.size(), 2u);
    // FinalPosition counts from 0 and the log from 1, so 8 is shown as #9.
    EXPECT_EQ(items[1]->Standing->Value, "#9");
    EXPECT_FALSE(items[1]->ViewReplayButton->IsActive());
    client.Settle();
    client.CheckScreenBothWays("activity_log");
    client.Tap(items[0]->GetNode().Find("share"));
    client.WaitForKey("TID_CANNOT_SHARE_REPLAY");

    client.Tap(items[0]->ViewReplayButton);
    client.WaitUntil([] { return ClientApplication::Instance->CurrentReplay && !HomeUI::Instance; });
    client.Settle();
    // Starting the replay leaves home, and the log must go with it.
    EXPECT_FALSE(ActivityLogDialog::Instance);
}
