/*
 * Checks how rewards are shown and handed out at home: research points, icons that fly to their
 * counters, the influence track, and the widgets for rewards and ship ranks. Some tests claim
 * through the local server and confirm the result after a restart, while others change the
 * client's copy of the player or call a widget directly. DueFor prepares the track for a kind of
 * reward by placing the player's influence and last claim around its first row. Timing checks step
 * frame by frame and allow for a few frames of error.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/CombatCampaignNode.h"
#include "client/home/combat/EquippedModulesArea.h"
#include "client/home/combat/ModuleButton_Equip.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/combat/pickers/PickBattleshipDialog.h"
#include "client/home/influence/ZoneInfoPopup.h"
#include "client/home/influence/ZoneProgressionMarker.h"
#include "client/home/influence/ZoneProgressionScreen.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/resources/ArtifactRewardsPopup.h"
#include "client/home/rewards/RPAwardedIndicator.h"
#include "client/home/rewards/RPBar.h"
#include "client/home/rewards/RewardDisplay.h"
#include "client/home/rewards/UIAnimatedElement.h"
#include "client/home/rewards/UIAnimatedElementModuleBlueprints.h"
#include "client/home/ships/ShipRankIndicator.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/ui/Canvas.h"
#include "support/client/TestClient.h"

namespace {

using RewardKind = LogicReward::_RewardType;

// Reads the number at the start of the text and ignores what follows it. A text without a number
// in front throws.
int ShownResearchPoints() {
    return std::stoi(RPBar::Instance->RPProgress->Value);
}

/// Gives the points on this side only, which is all that their display depends on.
void AwardResearchPoints(int32_t points) {
    LocalPlayer().TechManager->RP += points;
    GameUI::Instance->OnLocalPlayerRefreshed();
}

// The result of the search is dereferenced unchecked, so the table must contain a reward of the
// kind.
const LogicZoneProgressionData& FirstTrackReward(RewardKind kind) {
    const auto& track = Tables().m_lstZoneProgression;
    return *std::find_if(track.begin(), track.end(), [kind](const auto& row) { return row.Reward.RewardType == kind; });
}

/// A player who has just earned the track's first reward of that kind, and claimed all before it.
ServerProcess::PlayerEdit DueFor(RewardKind kind) {
    // Captures the kind by value, for the edit runs after this function has returned.
    return [kind](LogicHumanPlayerSaveDataT& player) {
        const LogicZoneProgressionData& row = FirstTrackReward(kind);
        // Holds the index of the last claimed row: for a reward at row 6 it becomes 5, which
        // leaves 6 as the next to claim.
        player.InfluenceRewardClaimed = row.DataIndex() - 1;
        // Influence left on other ships would count towards the track too, so all are emptied
        // before the first gets just over the amount of the row.
        for (const auto& ship : player.ShipManager->OwnedShips) {
            ship->ShipInfluence = 0;
        }
        player.ShipManager->OwnedShips.at(0)->ShipInfluence = row.InfluenceAmount + 5;
    };
}

ZoneProgressionMarker& TrackMarker(int32_t row) {
    return *ZoneProgressionScreen::Instance->GetAllInChildren<ZoneProgressionMarker>().at(static_cast<size_t>(row));
}

void OpenTrack(TestClient& client) {
    client.Tap("zoneProgress");
    client.Run(2);
}

} // namespace

TEST(ResearchPoints, AFullBarIsExchangedForItsRewardOnce) {
    TestClient client;
    client.StartAtHome(Progress::Veteran, [](LogicHumanPlayerSaveDataT& player) {
        // Two full bars and 7 points. One exchange leaves one bar and 7; if the second tap also
        // counted, only 7 would remain.
        player.TechManager->Rp = 2 * Tables().Globals.RPCapacity + 7;
        auto& reward = *player.TechManager->NextRPRewards.at(0);
        reward.RewardType = static_cast<int32_t>(RewardKind::Credits);
        reward.RewardAmt = 120;
        reward.RewardDataRef = -1;
    });
    const int32_t credits = LocalPlayer().StoredCredits();
    client.Tap("researchTab");
    client.WaitForKey("TID_RESEARCH_COLLECT");
    client.Settle();
    client.CheckScreen("research_points_full");

    // The point is fixed beforehand so that both taps land on the same spot, without settling
    // between them.
    const engine::Vec2 button = client.PointOf(RPBar::Instance->RewardsArea);
    client.TapAt(button);
    client.TapAt(button);
    client.Settle();
    EXPECT_EQ(LocalPlayer().TechManager->RP, Tables().Globals.RPCapacity + 7);
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits + 120);
    EXPECT_LT(glm::distance(client.Find<UIAnimatedElement>().ssStartPos, button), 1);
    client.CheckScreen("research_points_collected");
    client.WaitUntil([&] { return client.CountOf<UIAnimatedElement>() == 0; });
    client.Restart();
    EXPECT_EQ(LocalPlayer().TechManager->RP, Tables().Globals.RPCapacity + 7);
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits + 120);

    // Now the bar isn't full, and the same tap gives a hint and no credits.
    client.EditPlayer([](LogicHumanPlayerSaveDataT& player) { player.TechManager->Rp = 7; });
    client.Tap("researchTab");
    client.WaitUntil([] { return ShownResearchPoints() == 7; });
    client.Settle();
    client.Tap(RPBar::Instance->RewardsArea);
    client.WaitForKey("TID_RESEARCH_REWARD_HINT");
    client.Settle();
    client.CheckScreen("research_points_hint");
    client.Resize(TestClient::kLandscape);
    client.Settle();
    client.CheckScreen("research_points_landscape");
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits + 120);
}

TEST(ResearchPoints, TheBarWaitsForTheIconsAndNeverStaysShort) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) { player.TechManager->Rp = 10; });
    client.Tap("researchTab");
    client.WaitUntil([] { return ShownResearchPoints() == 10; });

    AwardResearchPoints(23);
    client.WaitForText("+ 23");
    // The 23 points fly as four icons, and the bar holds at 10 until they arrive and make it 33.
    client.Run(1);
    EXPECT_EQ(client.CountOf<UIAnimatedElement>(), 4u);
    EXPECT_EQ(ShownResearchPoints(), 10);
    client.CheckScreen("research_points_awarded");
    client.WaitUntil([&] { return ShownResearchPoints() == 33 && client.CountOf<RPAwardedIndicator>() == 0; });

    // Too few for an icon, and too many to be counted before the panel goes.
    for (const int32_t award : {4, 900}) {
        // The first award takes the points from 33 to 37 and the second to 937. Without icons to
        // wait for, the bar must still reach the full sum.
        AwardResearchPoints(award);
        client.Run(2);
        EXPECT_EQ(client.CountOf<UIAnimatedElement>(), 0u);
        client.WaitUntil([] { return ShownResearchPoints() == LocalPlayer().TechManager->RP; });
    }
}

TEST(ModuleFlyIns, ASlotIsReleasedWhetherItsIconLandsOrIsDestroyed) {
    using ModuleIcon = UIAnimatedElementModuleBlueprints;
    TestClient client;
    client.StartAtHome();

    // Sends the icon of module 2 to slot 1. Half a second on it is under way and its slot is
    // listed as pending; 0.7 seconds later it has landed and the slot is free.
    ModuleIcon::CreateEquippedModuleAnimation(2, client.Find("player"), 1);
    client.Run(0.5);
    EXPECT_THAT(ModuleIcon::PendingModuleSlotsWithIncomingAnimation, testing::ElementsAre(1));
    client.CheckScreen("module_flying");
    client.Run(0.7);
    EXPECT_EQ(client.CountOf<ModuleIcon>(), 0u);
    EXPECT_THAT(ModuleIcon::PendingModuleSlotsWithIncomingAnimation, testing::IsEmpty());

    // From the slot itself: no growth and no rest, the shortest travel of 0.5 s, and a landing at the slot's size.
    const engine::Node& slot = HomeUI::Instance->CombatPage->EquipModulesArea->GetButtonForSlot(1)->GetNode();
    ModuleIcon::CreateEquippedModuleAnimation(2, slot, 1);
    client.Step();
    // The handle turns empty when the icon is destroyed, which ends the loop below at the landing.
    const engine::Handle<ModuleIcon> icon = &client.Find<ModuleIcon>();
    EXPECT_NEAR(icon->GetNode().Scale().x, 1, 0.01f);
    float lastScale = 0;
    // One frame has been stepped already, so the count starts there. The limit of 2 seconds ends
    // the loop if the icon never lands.
    double travelled = TestClient::kFrameSeconds;
    for (; icon && travelled < 2; travelled += TestClient::kFrameSeconds) {
        // Read before each step, so what remains at the end is the size in the last frame before
        // the icon went.
        lastScale = icon->GetNode().Scale().x;
        client.Step();
    }
    // It lands when the eased progress passes 0.99, which is at 94 % of the time, and shrinks to the slot on the way.
    EXPECT_NEAR(travelled, 0.5 * 0.9423, 0.03);
    EXPECT_NEAR(lastScale, 0.64f, 0.05f);
    EXPECT_THAT(ModuleIcon::PendingModuleSlotsWithIncomingAnimation, testing::IsEmpty());

    ModuleIcon::CreateEquippedModuleAnimation(2, client.Find("player"), 0);
    // The icon is destroyed here without landing. The pending list is static and outlives the home
    // screen, so a slot left in it would stay listed.
    GameUI::Instance->UnloadHomeUI();
    client.Step(2);
    EXPECT_THAT(ModuleIcon::PendingModuleSlotsWithIncomingAnimation, testing::IsEmpty());
}

TEST(CurrencyFlyIns, ScatterRestThenRushAndFadeIntoTheirCounter) {
    TestClient client;
    client.StartAtHome();
    const engine::Vec2 start{200, 300};
    const engine::Vec2 counter{400, 800};
    // The number of landings is held by reference and so must outlive the icon, which calls back
    // many frames later. The flag is copied, for it is gone when this lambda returns.
    const auto launch = [&](bool hasTarget, int& landings) {
        const auto icon = engine::Instantiate<UIAnimatedElement>(HomeUI::Instance->CreditsAnimationElement,
                                                                 GameUI::Instance->TopmostUIRoot);
        icon->InitializeWithScreenPos(start);
        icon->GetTargetPosCallback = [=](UIAnimatedElement&) {
            return hasTarget ? std::optional(counter) : std::nullopt;
        };
        icon->GoalReachedCallback = [&landings](UIAnimatedElement&) { ++landings; };
        return icon;
    };
    int landings = 0;
    int strayLandings = 0;
    const engine::Handle<UIAnimatedElement> icon = launch(true, landings);
    const engine::Handle<UIAnimatedElement> stray = launch(false, strayLandings);
    const auto place = [](const engine::Handle<UIAnimatedElement>& element) {
        return engine::Vec2(element->GetNode().WorldPosition());
    };

    // Out to a point 40 pixels away at 2.2 stretches a second, so by 0.47 s, and a rest there until 1.47 s.
    client.Run(0.5);
    const engine::Vec2 scattered = place(icon);
    EXPECT_NEAR(glm::distance(scattered, start), 40, 0.5f);
    client.Run(0.9);
    EXPECT_EQ(place(icon), scattered);

    constexpr double kFrame = TestClient::kFrameSeconds;
    double elapsed = 1.4;
    for (; place(icon) == scattered && elapsed < 3; elapsed += kFrame) {
        client.Step();
    }
    // The loop finds the first moved frame just after 1.47 seconds: 0.47 to scatter and 1 of rest.
    EXPECT_NEAR(elapsed, 0.47 + 1, 2.5 * kFrame);

    // Then 1 ÷ 1.3 to 1 ÷ 1.1 seconds to the counter, opaque until the last 5 % of the way.
    double flown = kFrame;
    // The flight time above starts at one frame, because the loop before it has already stepped
    // the first frame of the flight.
    int fadingFrames = 0;
    for (; landings == 0 && flown < 2; flown += kFrame) {
        fadingFrames += icon->FadeGroup->Alpha < 1 ? 1 : 0;
        client.Step();
    }
    EXPECT_EQ(landings, 1);
    EXPECT_GT(flown, 1 / 1.3 - kFrame);
    EXPECT_LT(flown, 1 / 1.1 + kFrame);
    // The last 5 % of a flight of 46 to 55 frames.
    EXPECT_GE(fadingFrames, 1);
    EXPECT_LE(fadingFrames, 3);
    EXPECT_EQ(place(icon), counter);
    EXPECT_EQ(icon->FadeGroup->Alpha, 0);

    // After landing the icon lingers, invisible, for about a second: it is there at 0.9 and gone
    // at 1.1.
    client.Run(0.9);
    EXPECT_TRUE(icon);
    EXPECT_FALSE(stray) << "An icon whose counter is gone ends when its flight would have";
    EXPECT_EQ(strayLandings, 0);
    client.Run(0.2);
    EXPECT_FALSE(icon);
    EXPECT_EQ(landings, 1);
}

TEST(InfluenceTrack, IsDenserForSmallAmounts) {
    // A point takes 15 units of the track at first, so 100 lies at 1500. From 100 to 1000 it
    // averages (7800 - 1500) / 900 = 7, and from 2500 to 3000 only 700 / 500 = 1.4. Amounts below
    // 0 stay at the start.
    const std::pair<int32_t, float> places[] = {{-5, 0},      {0, 0},       {50, 750},     {100, 1500},
                                                {1000, 7800}, {1500, 9550}, {2500, 12000}, {3000, 12700}};
    for (const auto& [influence, y] : places) {
        EXPECT_NEAR(ZoneProgressionScreen::GetYPos(influence), y, 0.01) << influence;
    }
}

TEST(InfluenceTrack, OpensOnTheRewardThatIsDueAndGivesRewardsOnlyInOrder) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, [](LogicHumanPlayerSaveDataT& player) {
        DueFor(RewardKind::Credits)(player);
        const int32_t due = player.InfluenceRewardClaimed + 1;
        // Replaces the influence that DueFor set by that of the next row. If row 6 is due, row 5
        // is claimed, 6 and 7 are reached and 8 isn't, which gives each of the three refusals
        // below its row.
        player.ShipManager->OwnedShips.at(0)->ShipInfluence = Tables().m_lstZoneProgression[due + 1].InfluenceAmount;
    });
    const LogicZoneProgressionData& due = FirstTrackReward(RewardKind::Credits);
    const int32_t row = due.DataIndex();
    const int32_t credits = LocalPlayer().StoredCredits();
    OpenTrack(client);
    const auto track = ZoneProgressionScreen::Instance;
    EXPECT_TRUE(track->Viewport->WorldRect().Contains(client.PointOf(TrackMarker(row))));
    EXPECT_TRUE(TrackMarker(row).GetInChildren<GenericUIHighlight>());
    client.CheckScreen("track");

    const std::pair<int32_t, std::string> refusals[] = {
        {row - 1, Loc("TID_ALREADY_CLAIMED")},
        {row + 1, Loc("TID_MUST_CLAIM_PREVIOUS_REWARD")},
        {row + 2, Loc("TID_MUST_REACH_INFLUENCE_FOR_REWARD", Tables().m_lstZoneProgression[row + 2].InfluenceAmount)}};
    for (const auto& [other, reason] : refusals) {
        client.Tap(TrackMarker(other).RewardImage);
        client.Settle();
        EXPECT_TRUE(client.Shows(reason)) << reason;
        GameUI::Instance->CloseAllPopups();
        client.Settle();
    }
    EXPECT_EQ(LocalPlayer().InfluenceRewardClaimed, row - 1);

    client.Tap(TrackMarker(row).RewardImage);
    client.Settle();
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits + due.Reward.RewardAmount);
    EXPECT_TRUE(TrackMarker(row + 1).GetInChildren<GenericUIHighlight>());
    client.CheckScreen("track_claimed");

    // The campaign lies at the foot, its first level lowest.
    track->ScrollArea->ScrollToBottom(0);
    client.Settle();
    EXPECT_EQ(track->GetAllInChildren<CombatCampaignNode>().back()->NodeIdx, 0);
    client.CheckScreen("track_foot");
    track->ScrollArea->ScrollTo(0, 0);
    client.Resize(TestClient::kLandscape);
    client.Run(2);
    client.CheckScreen("track_summit_landscape");
    // After the jump to the top an arrow leads down to the reward that is due. Once it has been
    // tapped, neither arrow is left.
    client.Tap(track->ScrollDownButton);
    client.Run(2);
    EXPECT_FALSE(track->ScrollDownButton->IsActive() || track->ScrollUpButton->IsActive());
    client.CheckScreen("track_landscape");

    client.Restart();
    EXPECT_EQ(LocalPlayer().InfluenceRewardClaimed, row);
}

TEST(InfluenceTrack, ListsTheModulesOfAZoneAndComesBackToThem) {
    TestClient client;
    client.StartAtHome(Progress::Graduate, DueFor(RewardKind::ZoneUnlock));
    const LogicZoneProgressionData& row = FirstTrackReward(RewardKind::ZoneUnlock);
    OpenTrack(client);
    client.TapAndSettle(TrackMarker(row.DataIndex()).ZoneInfoButton);
    const engine::Handle<ZoneInfoPopup> popup = client.Find<ZoneInfoPopup>();
    // A reward that unlocks a zone carries the zone's number as its amount, so the popup should
    // list as many modules as the table has for that number.
    EXPECT_EQ(popup->ModulesContainer->ChildCount(),
              std::ranges::count(Tables().m_lstModuleData, row.Reward.RewardAmount, &LogicModuleData::Zone));
    EXPECT_TRUE(client.Shows(Loc("TID_ZONE_NEXT")));
    client.CheckScreen("track_zone");

    for (const int module : {0, 1}) {
        // The second pass works only if Escape leads from the module back to this popup, with its
        // list still in place.
        client.TapAndSettle(popup->ModulesContainer->Child(module));
        EXPECT_TRUE(client.Shows(Loc("TID_MODULE_LOCKED")));
        EXPECT_FALSE(client.Shows(Loc("TID_ZONE_MODULES")));
        client.PressKey(engine::Key::Escape);
        client.Settle();
    }
    EXPECT_EQ(LocalPlayer().InfluenceRewardClaimed, row.DataIndex() - 1);

    // Passing the number of zones selects the last one, which has no next zone to point at.
    popup->SetZone(static_cast<int>(Tables().m_lstZones.size()));
    EXPECT_FALSE(popup->NextZoneIndicators->IsActive());
}

// An artifact bursts open over the track, and a new module is announced over it, each for longer than a highlight
// lasts, so the reward that is due after them must still draw the eye once they are gone.
TEST(InfluenceTrack, TheRewardDueNextIsHighlightedOnceTheNoticeOfTheLastIsGone) {
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        TestClient client(size);
        client.StartAtHome(Progress::Graduate, [&](LogicHumanPlayerSaveDataT& player) {
            DueFor(RewardKind::Artifact)(player);
            // For an artifact at row 6 the last claim is row 5, and 5 + 3 is row 8. So the
            // artifact, the module at 7 and the row after it are all reached, and another reward
            // is due after each of the two claims.
            const int32_t afterTwo = player.InfluenceRewardClaimed + 3;
            player.ShipManager->OwnedShips.at(0)->ShipInfluence =
                Tables().m_lstZoneProgression[afterTwo].InfluenceAmount;
        });
        const int32_t crate = FirstTrackReward(RewardKind::Artifact).DataIndex();
        const int32_t module = crate + 1;
        // The test depends on the table putting a module right after the first artifact, so it
        // stops here if that changes.
        ASSERT_EQ(Tables().m_lstZoneProgression[module].Reward.RewardType, RewardKind::Module);
        OpenTrack(client);

        client.Tap(TrackMarker(crate).RewardImage);
        client.WaitUntil([] { return ArtifactRewardsPopup::Instance != nullptr; });
        const engine::Node& loot = *ArtifactRewardsPopup::Instance->GridContainer;
        client.WaitUntil([&] { return loot.Children().back()->Get<engine::CanvasGroup>()->Alpha == 1; }, 30);
        // As long as a player takes to look at what it held.
        client.Run(5);
        client.TapAndSettle(ArtifactRewardsPopup::Instance);
        ASSERT_FALSE(ArtifactRewardsPopup::Instance);
        EXPECT_EQ(LocalPlayer().InfluenceRewardClaimed, crate);
        const auto highlight = TrackMarker(module).GetInChildren<GenericUIHighlight>();
        EXPECT_TRUE(highlight) << "The reward due after an artifact is not highlighted once its contents are seen";
        // The highlight is tested first, because a missing one must fail the check and not be
        // dereferenced.
        EXPECT_TRUE(highlight &&
                    ZoneProgressionScreen::Instance->Viewport->WorldRect().Contains(client.PointOf(*highlight)));
        client.CheckScreen(fmt::format("track_after_artifact_{}x{}", size.x, size.y));

        client.Tap(TrackMarker(module).RewardImage);
        client.WaitUntil([&] { return client.CountOf<ModuleUnlockedOverlay>() > 0; });
        // No tap dismisses the overlay here; it has to leave by itself.
        client.WaitUntil([&] { return client.CountOf<ModuleUnlockedOverlay>() == 0; });
        client.Settle();
        EXPECT_EQ(LocalPlayer().InfluenceRewardClaimed, module);
        EXPECT_TRUE(TrackMarker(module + 1).GetInChildren<GenericUIHighlight>())
            << "The reward due after a new module is not highlighted once its notice has gone";
        client.Run(6);
        EXPECT_FALSE(TrackMarker(module + 1).GetInChildren<GenericUIHighlight>()) << "A highlight stays";
    }
}

TEST(InfluenceTrack, ShipExperienceGoesOnlyToAConfirmedShip) {
    TestClient client;
    client.StartAtHome(Progress::Veteran, DueFor(RewardKind::ShipXP));
    const LogicZoneProgressionData& due = FirstTrackReward(RewardKind::ShipXP);
    // Looks the ship up at each call, so the value follows the player's data. The player must own
    // ship 1.
    const auto experience = [] { return LocalPlayer().ShipManager->GetOwnedShip(1)->ShipXP; };
    const int32_t before = experience();
    OpenTrack(client);
    client.CheckScreen("track_ship_experience");
    client.Tap(TrackMarker(due.DataIndex()).RewardImage);
    client.Settle();

    // Cancel comes first and returns to the choice of ship. The check at the head of the second
    // pass then shows that nothing was given, before the same ship is confirmed.
    for (const char* answer : {"TID_CANCEL", "TID_OK"}) {
        EXPECT_EQ(experience(), before);
        client.TapText(Loc(Tables().GetShipByIndex(1).TID));
        client.Settle();
        client.TapKey(answer);
        client.Settle();
    }
    EXPECT_EQ(experience(), before + due.Reward.RewardAmount);
    client.WaitUntil([] { return !PickBattleshipDialog::Instance; });
}

TEST(RewardWidgets, ShowWhatTheyAreGiven) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);

    RewardDisplay& display = client.Find<RewardDisplay>();
    LogicReward reward = FirstTrackReward(RewardKind::Crystals).Reward;
    display.SetReward(reward);
    // The handle empties if the display throws its item away, which shows whether the equal reward
    // below was recognised or built again. The step gives a removal time to take effect.
    const engine::Handle<engine::Node> item = display.ItemContainer->Child(0);
    display.SetReward(LogicReward(reward));
    client.Step();
    EXPECT_TRUE(item) << "An equal reward was built anew";
    for (const RewardKind kind : {RewardKind::Artifact, RewardKind::Battleship, RewardKind::Module}) {
        reward.RewardType = kind;
        // The reference names a zone, which is neither an artifact, a ship nor a module. The
        // display must still come up with one item.
        reward.RewardDataRef = &Tables().m_lstZones[0];
        display.SetReward(reward);
        display.SetCanCollect(true);
        EXPECT_EQ(display.ItemContainer->ChildCount(), 1);
    }

    ShipRankIndicator& indicator = client.Find<ShipRankIndicator>();
    const std::vector<int32_t>& ranks = Tables().m_lstShipRanks;
    LogicOwnedShipInfo ship;
    ship.ShipRank = 2;
    ship.ShipInfluence = ranks[2];
    indicator.SetShip(ship);
    EXPECT_EQ(indicator.ShipInfluenceAmts[0]->Value, fmt::format("{} / {}", ranks[2], ranks[3]));
    // The bar runs from the threshold below the ship's rank to the next one. With thresholds of
    // 20, 40 and 60 at indexes 1 to 3, a ship at 40 fills 20 / 40, so half.
    EXPECT_FLOAT_EQ(indicator.ShipInfluenceFillbar->FillAmount, 1.0f * (ranks[2] - ranks[1]) / (ranks[3] - ranks[1]));
    client.Tap(indicator);
    client.WaitForText(Loc("TID_SHIP_RANK_POPUP_GOAL", ranks[3], Tables().Globals.RPPerShipRank));
    client.Settle();
    client.CheckScreen("ship_rank");

    // The first rank counts from nothing, and the last has no goal to name.
    ship.ShipRank = 0;
    ship.ShipInfluence = 10;
    indicator.SetShip(ship);
    EXPECT_EQ(indicator.ShipInfluenceAmts[0]->Value, fmt::format("10 / {}", ranks[1]));
    EXPECT_FLOAT_EQ(indicator.ShipInfluenceFillbar->FillAmount, 10.0f / static_cast<float>(ranks[1]));
    const size_t last = ranks.size() - 1;
    // At the last rank there is no next threshold, so the amount is set against itself: 500 would
    // read as 500 / 500. Ranks are shown from 1, one above their index.
    ship.ShipRank = static_cast<int32_t>(last);
    ship.ShipInfluence = ranks[last];
    indicator.SetShip(ship);
    EXPECT_EQ(indicator.ShipInfluenceAmts[0]->Value, fmt::format("{0} / {0}", ranks[last]));
    EXPECT_EQ(indicator.ShipRank->Value, std::to_string(last + 1));
    client.Tap(indicator);
    client.Settle();
    EXPECT_TRUE(client.Shows(Loc("TID_SHIP_RANK_POPUP_TEXT")));
    EXPECT_FALSE(client.Shows(Loc("TID_SHIP_RANK_POPUP_GOAL", ranks[last], Tables().Globals.RPPerShipRank)));
}
