/*
 * Drives the home screen's research page through a test client and its local server, then checks
 * the stat lines of the module dialog without either. The Research tests edit the saved player as
 * the client starts, act by taps or direct requests, and compare the player's data, the widgets
 * and screenshots. Cards are looked up anew for each use, because an update from the server
 * rebuilds them. The ModuleStats tests need only the shipped tables and give AddStats rows from
 * these or rows built on the stack.
 */
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/modules/ModuleInfoDialog.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/research/BlueprintsBar.h"
#include "client/home/research/ModuleBlueprintsContainer.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/ObjectivesDialog.h"
#include "client/home/research/PageResearch.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "local_server/player/Records.h"
#include "support/client/TestClient.h"
#include "support/logic/ShippedTables.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr int32_t kWaspWing = 0;
constexpr int32_t kSentry = 2;
constexpr int32_t kBomberPair = 5;

const LogicModuleData& ModuleRow(int32_t index) {
    return Tables().m_lstModuleData[index];
}

// Levels count from 0 here while the cards show them from 1, so a result of 1 reads as level 2 on
// screen.
int32_t LevelOf(int32_t module) {
    return LocalPlayer().TechManager->GetModuleUnlockLevel(module);
}

// Changes only a record that the player already has. For a module without one the loop matches
// nothing and the save stays as it was, so the chosen progress must include the module.
void SetModule(LogicHumanPlayerSaveDataT& player, int32_t module, int32_t level, int32_t blueprints) {
    for (const auto& status : player.TechManager->ModuleStatuses) {
        if (status->Key == module) {
            status->UpgradeLevelUnlocked = level;
            status->BlueprintsCollected = blueprints;
        }
    }
}

/// The Sentry is still to be found, and today's free offer is one of its blueprints.
void OfferTheFirstSentryBlueprint(LogicHumanPlayerSaveDataT& player) {
    auto& statuses = player.TechManager->ModuleStatuses;
    // Without a status record the module counts as undiscovered, so the first blueprint will
    // discover it and not just add to a number.
    std::erase_if(statuses, [](const auto& status) { return status->Key == kSentry; });
    LogicShopOfferSaveDataT& gift = *player.ShopManager->Offers.at(0);
    gift.RewardType = static_cast<int32_t>(ShopRewardType::Blueprints);
    gift.ReferencedDataIndex = kSentry;
    gift.RewardAmount = 1;
}

class Research : public testing::Test {
protected:
    void OpenPage(Progress progress, const ServerProcess::PlayerEdit& edit = {}) {
        client.StartAtHome(progress, edit);
        client.TapAndSettle("researchTab");
    }
    PageResearch& Page() { return client.Find<PageResearch>(); }
    // The pointer is dereferenced unchecked, so the module needs a card on the page. Don't keep
    // the reference across a request or an upgrade, since the cards are then rebuilt.
    ModuleBlueprintsItem& Card(int32_t module) { return *Page().FindModuleItem(module); }
    // Gives the rows in the order of the cards, which the sorting checks rely on. The pointers
    // lead into the tables, so they outlive a rebuild.
    std::vector<const LogicModuleData*> Listed(const ModuleBlueprintsContainer& list) {
        std::vector<const LogicModuleData*> rows;
        for (const auto& card : list.Container->GetAllInChildren<ModuleBlueprintsItem>()) {
            rows.push_back(&ModuleRow(card->ModuleIdx()));
        }
        return rows;
    }

    TestClient client;
};

TEST_F(Research, UpgradesAModuleForGood) {
    OpenPage(Progress::Veteran);
    const int32_t credits = LocalPlayer().StoredCredits();
    client.TapAndSettle(Card(kWaspWing));
    client.CheckScreenBothWays("research_selected");
    client.TapAndSettle(Card(kWaspWing).UpgradeButton);
    client.Run(3);
    client.CheckScreenBothWays("module_upgradable");

    // An update rebuilds every card beneath the dialog.
    client.Request(LogicMessageUpgradeModule(kSentry));
    client.TapAndSettle("ModuleInfoDialog/upgrade");
    client.WaitForText(Loc("TID_CONFIRM_MODULE_UPGRADE", Loc(ModuleRow(kWaspWing).TID), 2));
    client.CheckScreenBothWays("module_confirm");
    client.Tap("ConfirmCreditsSpendDialog/confirm");
    client.WaitUntil([] { return LevelOf(kWaspWing) == 1; });
    client.Run(0.3);
    EXPECT_EQ(client.CountOf<DialogFrame>(), 0u);
    EXPECT_GT(Card(kWaspWing).LevelUpProgress().value_or(0), 0) << "The effect runs on across the rebuild";
    EXPECT_EQ(Sfx().Global3DVolume, 1);
    client.CheckScreen("research_level_up");

    // Starts over from what the server saved, so a level raised only on the client would be lost
    // here.
    client.Restart();
    EXPECT_EQ(LevelOf(kWaspWing), 1);
    // The cost at index 1 is the price of going from level 0 to level 1, and both modules took
    // that step.
    EXPECT_EQ(LocalPlayer().StoredCredits(),
              credits - ModuleRow(kWaspWing).CreditsCost[1] - ModuleRow(kSentry).CreditsCost[1]);
    EXPECT_EQ(Card(kWaspWing).ModuleLevel->Value, Loc("TID_LEVEL_INDICATOR", 2));
}

TEST_F(Research, RefusesUpgradesWithoutAskingTheServer) {
    OpenPage(Progress::Veteran, [](LogicHumanPlayerSaveDataT& player) {
        SetModule(player, kWaspWing, 0, ModuleRow(kWaspWing).UnlockBlueprints[1] - 1);
        // Already at the last level, with enough blueprints for it, so that only the level limit
        // can be the reason to refuse.
        SetModule(player, kBomberPair, ModuleRow(kBomberPair).NumLevels() - 1,
                  ModuleRow(kBomberPair).UnlockBlueprints.back());
    });
    EXPECT_FALSE(Card(kBomberPair).UpgradeStatusArea->IsActive());
    EXPECT_FALSE(Card(kWaspWing).BPBar->CanUpgradeAnimator->IsActive());

    const std::pair<int32_t, std::string> refusals[] = {
        {kWaspWing, Loc("TID_MODULE_CANT_UPGRADE_BP", ModuleRow(kWaspWing).UnlockBlueprints[1])},
        {kBomberPair, Loc("TID_MODULE_CANT_UPGRADE_MAX")}};
    // Notices of earlier passes are still counted, so the expected number grows by one a pass: 1,
    // then 2.
    size_t messages = 0;
    for (const auto& [module, message] : refusals) {
        client.TapAndSettle(Card(module));
        client.TapAndSettle(Card(module).InfoButton);
        EXPECT_FALSE(client.Shows(" + ")) << "No line promises a gain";
        client.TapAndSettle("ModuleInfoDialog/upgrade");
        EXPECT_TRUE(client.Shows(message));
        EXPECT_EQ(client.CountOf<NotificationItem>(), ++messages) << "The server would have added a refusal of its own";
        client.CheckScreen("module_refused_" + ModuleRow(module).Icon);
        client.TapAndSettle("DialogFrame/close");
        client.TapAndSettle(Card(module));
    }
}

// The sort button steps from rising hydrogen cost to falling cost and then to the translated name.
TEST_F(Research, ListsModulesByDiscoveryAndZone) {
    OpenPage(Progress::Graduate);
    client.CheckScreenBothWays("research_graduate");
    const auto found = [this] { return Listed(*Page().DiscoveredModulesContainer); };
    const auto name = [](const LogicModuleData* row) { return Loc(row->TID); };
    EXPECT_TRUE(std::ranges::is_sorted(found(), {}, &LogicModuleData::HydrogenCost));
    client.TapAndSettle(Card(kWaspWing));
    client.TapAndSettle("modules/sort");
    EXPECT_TRUE(std::ranges::is_sorted(found(), std::greater(), &LogicModuleData::HydrogenCost));
    EXPECT_FALSE(client.TryFind("ModuleCard/equip")) << "Sorting drops the selection";
    client.TapAndSettle("modules/sort");
    EXPECT_TRUE(std::ranges::is_sorted(found(), {}, name));

    // A module of a later zone answers a tap with a hint instead of the dialog, and a second tap
    // takes the hint away.
    const LogicModuleData& distant = *Listed(*Page().NotDiscoveredModulesContainer_FutureZones).front();
    const std::string hint = Loc("TID_MODULE_INFO_LOCKED_POPUP", distant.Zone);
    client.TapAndSettle(Card(distant.DataIndex()));
    EXPECT_TRUE(client.Shows(hint));
    client.CheckScreen("research_later_zone");
    client.TapAndSettle(Card(distant.DataIndex()));
    EXPECT_FALSE(client.Shows(hint));
    EXPECT_EQ(client.CountOf<DialogFrame>(), 0u);

    // A module of the current zone does open the dialog, but without an upgrade button, and its
    // count runs from 0 towards the blueprints at index 0, the number for the first level.
    const LogicModuleData& near = *Listed(*Page().NotDiscoveredModulesContainer_CurrentZone).front();
    client.TapAndSettle(Card(near.DataIndex()));
    EXPECT_TRUE(client.Shows(Loc("TID_MODULE_LOCKED")));
    EXPECT_FALSE(client.TryFind("ModuleInfoDialog/upgrade"));
    EXPECT_EQ(client.Find<ModuleInfoDialog>().NumBlueprints->Value, fmt::format("0 / {}", near.UnlockBlueprints[0]));
    client.TapAndSettle("ModuleInfoDialog/type");
    client.TapAndSettle("ModuleInfoDialog/rarity");
    EXPECT_TRUE(client.Shows(Loc("TID_MODULE_COMMON_RARITY_DESCR")));
    EXPECT_EQ(GameUI::Instance->Popups.size(), 1u);
    client.CheckScreen("module_undiscovered");
    client.TapAndSettle("ModuleInfoDialog/rarity");
    EXPECT_TRUE(GameUI::Instance->Popups.empty());
    client.TapAndSettle("DialogFrame/close");

    client.TapAndSettle(Card(kWaspWing));
    client.TapAndSettle("ModuleCard/equip");
    EXPECT_EQ(client.Find<PageCombat>().ModuleInstallOnSlotDataIdx(), kWaspWing);
}

TEST_F(Research, AnnouncesADiscoveryAndFliesItsCardHome) {
    OpenPage(Progress::Graduate, OfferTheFirstSentryBlueprint);
    EXPECT_FALSE(Page().GetTransformForDiscoveredModule(kSentry));
    // The message is sent with its default offer index, so this works only while that default
    // means place 0, where the edit put the blueprint.
    client.Request(LogicMessageClaimDailyOffer());
    client.Run(1);
    EXPECT_TRUE(Page().GetTransformForDiscoveredModule(kSentry));
    // The card exists already but stays invisible while the overlay is up. Only after the overlay
    // has been tapped away does it reach full opacity.
    EXPECT_EQ(Card(kSentry).FadeGroup->Alpha, 0);
    client.CheckScreenBothWays("module_unlocked");

    client.Tap(client.Find<ModuleUnlockedOverlay>());
    client.WaitUntil([this] { return Card(kSentry).FadeGroup->Alpha == 1; });
    EXPECT_EQ(client.CountOf<ModuleUnlockedOverlay>(), 0u);
    EXPECT_EQ(Card(kSentry).ModuleLevel->Value, Loc("TID_LEVEL_INDICATOR", 1));
}

// The end screen announces the module that its reward hands out, and the home screen may hear of it only later.
TEST_F(Research, AnnouncesADiscoveryOnceThoughTheEndScreenAnnouncedItFirst) {
    OpenPage(Progress::Graduate, OfferTheFirstSentryBlueprint);
    // Puts the announcement up before the player's data knows of the module. The discovery that
    // follows must not add a second overlay to it.
    ModuleUnlockedOverlay::CreateForModule(ModuleRow(kSentry), 5);
    client.Request(LogicMessageClaimDailyOffer());
    client.Run(1);
    EXPECT_TRUE(Page().GetTransformForDiscoveredModule(kSentry));
    EXPECT_EQ(client.CountOf<ModuleUnlockedOverlay>(), 1u);

    client.Tap(client.Find<ModuleUnlockedOverlay>());
    client.WaitUntil([this] { return Card(kSentry).FadeGroup->Alpha == 1; });
    EXPECT_EQ(client.CountOf<ModuleUnlockedOverlay>(), 0u);
}

TEST_F(Research, ClaimsAnObjectiveOnce) {
    constexpr int32_t kReward = 7;
    OpenPage(Progress::Veteran, [](LogicHumanPlayerSaveDataT& player) {
        player.TechManager->Rp = 0;
        player.Objectives->HighFreqObjectives.clear();
        player.Objectives->LowFreqObjectives.clear();
        // Gives one objective per type, with the type's number as its progress. Type 2 stands at 2
        // of 2 and is complete, while type 3 at 3 of 10 is not. A type numbered 10 or more would
        // be complete as well and break the checks for a single claim.
        for (int32_t type = 0; type < static_cast<int32_t>(LogicObjectiveType::MAX); ++type) {
            LogicObjectiveSaveDataT& objective = AppendRecord(player.Objectives->LowFreqObjectives);
            objective.ObjectiveType = type;
            objective.CurrentProgress = type;
            objective.TargetProgress = type == 2 ? type : 10;
            objective.RewardRP = kReward;
            objective.RefObjectDataIdx = 1;
        }
    });
    EXPECT_TRUE(Page().UnclaimedObjectivesAnim->IsActive());
    client.TapAndSettle("researchSlot/objectives");
    client.CheckScreenBothWays("objectives");
    const std::string countdown = ObjectivesDialog::Instance->DailyTimer->Value;
    client.SkipTime(120);
    client.Run(1);
    EXPECT_NE(ObjectivesDialog::Instance->DailyTimer->Value, countdown);

    client.TapAndSettle("ObjectiveItem/claim");
    EXPECT_FALSE(client.TryFind("ObjectiveItem/claim"));
    EXPECT_FALSE(Page().UnclaimedObjectivesAnim->IsActive());
    EXPECT_EQ(ObjectivesDialog::Instance->WeeklyObjectivesContainer->ChildCount(), 5);
    client.Restart();
    EXPECT_EQ(LocalPlayer().TechManager->RP, kReward);
}

TEST_F(Research, EveryModulesPreviewPlays) {
    OpenPage(Progress::Veteran);
    for (const LogicModuleData& row : Tables().m_lstModuleData) {
        SCOPED_TRACE(row.Icon);
        GameUI::Instance->ShowModuleInfo(row.DataIndex());
        client.Run(1);
        const ModuleInfoDialog& dialog = client.Find<ModuleInfoDialog>();
        ASSERT_TRUE(dialog.GetPreviewLevel());
        LogicLevel& level = *dialog.GetPreviewLevel()->GetLogicLevel();
        EXPECT_GT(level.CurrentTick, LogicTime::TicksPerSecond / 2);

        // Four ticks a frame, as drawing them all would take minutes.
        const int32_t endTick = Tables().GetSceneByName(row.Scene)->EndTick;
        for (const int32_t quarter : {1, 2, 3, 4}) {
            // The bound is whole-number arithmetic: for an end tick of 401 the stops are 100, 200,
            // 300 and 401. A pass moves the level by four ticks plus those of the drawn frame, so
            // a stop may be overshot by a few.
            while (level.CurrentTick < endTick * quarter / 4) {
                for (int i = 0; i < 4; ++i) {
                    level.NextTick();
                }
                client.Step();
            }
            client.CheckScreen(fmt::format("preview_{}_{}", row.Icon, quarter));
        }
        if (row.DataIndex() == kWaspWing) {
            client.WaitUntil([&] { return dialog.SceneRT->Color.r == 0; });
            client.WaitUntil([&] { return dialog.SceneRT->Color.r == 1; });
            // The level is fetched again through the dialog instead of using the reference above,
            // because starting anew may have replaced it.
            EXPECT_LT(dialog.GetPreviewLevel()->GetLogicLevel()->CurrentTick, endTick / 2) << "It has begun anew";
        }
        client.TapAndSettle("DialogFrame/close");
    }
}

/// Gathers lines as "name=value", without the colours.
class ModuleStats : public testing::Test {
protected:
    ModuleStats() { LoadShippedTables(); }

    static std::string Line(std::string_view stat, std::string_view value) {
        return fmt::format("{}={}", Loc(fmt::format("TID_MODULE_STAT_{}", stat)), value);
    }
    // Describes level index 0, so a gain that is shown is the step to index 1.
    static std::vector<std::string> LinesOf(const LogicModuleData& module, bool showUpgrade) {
        std::vector<std::string> lines;
        ModuleInfoDialog::AddStats(module, 0, showUpgrade, [&](const std::string& name, const std::string& value) {
            lines.push_back(name + "=" + std::regex_replace(value, std::regex("</?color[^>]*>"), ""));
        });
        return lines;
    }
};

TEST_F(ModuleStats, DescribeAFighterAndWhatTheNextLevelAdds) {
    const int32_t second = LogicTime::TicksPerSecond;
    LogicProjectileData shot;
    // Shots of 25 every 2 seconds make 12.5 a second, and shots of 30 make 15, hence a gain of
    // 2.5. The three targets are written beside the figure and not multiplied in.
    shot.Damage = {25, 30};
    LogicWeaponData weapon;
    // The rows point at one another on the stack, so each must outlive the calls that read it.
    weapon.ProjectileToLaunch = &shot;
    weapon.ProjectileFiringPeriodTicks = 2 * second;
    weapon.MaxTargets = 3;
    weapon.FiringRange = 1500;
    LogicFighterData fighter;
    fighter.MaxHealth = {1000, 1100};
    fighter.PrimaryWeapon = &weapon;
    fighter.DartSpeeds = {10, 90};
    LogicModuleData module;
    module.FighterToSpawn = &fighter;
    module.NumSpawnedFighters = 2;

    EXPECT_THAT(LinesOf(module, true),
                ElementsAre(Line("NUM_FIGHTERS", "2"), Line("HP", "1 000 + 100"), Line("DPS", "12.5 + 2.5 (x3)"),
                            Line("WEAPON_RANGE", "1500"), Line("MAX_SPEED", "90")));
    EXPECT_THAT(LinesOf(module, false), testing::IsSupersetOf({Line("HP", "1 000"), Line("DPS", "12.5 (x3)")}));
}

TEST_F(ModuleStats, CanBeWrittenForEveryLevelOfEveryModule) {
    for (const LogicModuleData& module : Tables().m_lstModuleData) {
        for (int32_t level = 0; level < module.NumLevels(); ++level) {
            // The last level has no next one to compare with. With three levels, 0 and 1 ask for
            // the gain and 2 doesn't.
            const bool hasNext = level + 1 < module.NumLevels();
            EXPECT_NO_THROW(ModuleInfoDialog::AddStats(module, level, hasNext, [](const auto&, const auto&) {}))
                << module.Name << " at level " << level;
        }
    }
}

TEST_F(ModuleStats, DescribeAnAreaByHowLongItLasts) {
    using enum LogicEffectAreaData::CustomEffect;
    const int32_t second = LogicTime::TicksPerSecond;
    // Damage is kept in thousandths of a point per tick, so this many on each tick add up to 10
    // points in a second. The division is whole, so the sum is exact only if the tick rate divides
    // 10,000.
    const int32_t tenASecond = 10'000 / second;
    // The first case lands at once: 40.9 shows as 40 and the doubled 81.8 as 81, so the gain is 81
    // - 40 = 41, not the 40 that cutting the difference of 40.9 would give. The one-second pull
    // shows its total, while three seconds of damage show a rate and a duration.
    const struct {
        int32_t ticks;
        // Doubled for the second level. A negative value heals, and the healing line shows no gain
        // even though one is asked for.
        int32_t damageFP;
        LogicEffectAreaData::CustomEffect custom;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 40'900, None, {Line("AREA_DAMAGE", "40 + 41")}},
        {second, tenASecond, PullToCenter, {Line("AREA_DAMAGE", "10.0 + 10.0")}},
        {3 * second,
         tenASecond,
         Slowdown,
         {Line("AREA_DAMAGE", Loc("TID_VAL_PER_SECOND", "10.00 + 10.00")), Line("AOE_DURATION", "3.0s"),
          Line("SLOWDOWN", "40 + 10%")}},
        {second, -tenASecond, None, {Line("AREA_HEAL", "10.0/s"), Line("AOE_DURATION", "1.0s")}},
        {600 * second, 0, Decay, {Line("FIRE_SLOW", "x0.60 - 0.10")}},
    };
    for (const auto& test : cases) {
        LogicEffectAreaData area;
        area.Radius = 1200;
        area.LifetimeTicks = {test.ticks, test.ticks};
        area.DamagePerTickFP = {test.damageFP, 2 * test.damageFP};
        area.CustomEffectType = test.custom;
        // Out of 1000. For Slowdown, 600 leaves 60 % of the speed, so it slows by 40 %, and 500
        // adds 10 to that. Decay writes the same numbers as factors, 0.60 less 0.10.
        area.CustomEffectStrength = {600, 500};
        LogicModuleData module;
        module.EffectArea = &area;

        std::vector<std::string> expected = test.lines;
        expected.insert(expected.begin(), Line("AOE_RANGE", "1200"));
        EXPECT_THAT(LinesOf(module, true), ElementsAreArray(expected));
    }
}

} // namespace
