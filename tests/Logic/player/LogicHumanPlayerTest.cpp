/*
 * Builds a player's save record in memory, packs it to bytes, loads those bytes into a
 * LogicHumanPlayer and checks the player that results, along with the errors that were logged. The
 * fixture holds one record and one player for the length of a test. A test therefore edits the
 * record and loads it again, and whatever an earlier load left in the player is part of what the
 * next check sees. The mask given to a load decides which parts of the record may change the
 * player. Other tests cover damaged records, the migration of old versions, and the rules for
 * blueprints, portraits, server fields and inbox messages.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Logic/LogicConfig.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "support/logic/PlayerTables.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Fields = PlayerSaveFields;

// A test that wants the server's fields loaded has to pass All or ServerOnly itself.
constexpr Fields kFullUpdate = Fields::All & ~Fields::ServerOnly;

// The slot owns the new object. Calling this again on a filled slot destroys the former object, so
// references to it must not be used afterwards.
template <class T>
T& Make(std::unique_ptr<T>& slot) {
    return *(slot = std::make_unique<T>());
}

// Appends a null pointer and fills it in place. The element lives on the heap, so the returned
// reference stays valid while the list grows and ends only when the element is removed.
template <class T>
T& Add(std::vector<std::unique_ptr<T>>& list) {
    return Make(list.emplace_back());
}

/// A current player whose record has every manager, and one ship.
class Player : public PlayerTables {
protected:
    // The current version keeps migration out of the way; a test that wants it overwrites
    // PlayerVersion.
    Player() {
        player.SetId(7);
        record.PlayerVersion = LogicHumanPlayer::CURRENT_PLAYER_VERSION;
        Make(record.TechManager);
        Make(record.ShipManager);
        Make(record.TurretManager);
        Make(record.ShopManager);
        Make(record.Campaign);
        Make(record.Objectives);
        Make(record.EventManager);
        AddShip(0);
    }

    LogicOwnedShipInfoSaveDataT& AddShip(int32_t row) {
        auto& ship = Add(record.ShipManager->OwnedShips);
        ship.ShipDataIndex = row;
        return ship;
    }

    // The whole element is assigned at once, so fields that aren't named here take their defaults.
    void AddModule(int32_t row, int32_t blueprints, int32_t level = 0) {
        Add(record.TechManager->ModuleStatuses) = {
            .Key = row, .BlueprintsCollected = blueprints, .UpgradeLevelUnlocked = level};
    }

    LogicOwnedShipInfoSaveDataT& ShipRecord() { return *record.ShipManager->OwnedShips.at(0); }
    // Needs an earlier load that created the ship manager, because the pointer is null before
    // that.
    const LogicOwnedShipInfo& Ship() const { return player.ShipManager->GetFirstOwnedShip(); }
    // Packs the record anew on each call, so edits made since the last load take effect. The
    // player is kept, which lets a partial load build on a full one.
    void Load(Fields fields = kFullUpdate) { player.LoadFromFB(PackToBytes(record), fields); }

    LogicHumanPlayerSaveDataT record;
    LogicHumanPlayer player;
};

// Each comparison has a truth value on both sides, so it fails when a part stays away under its
// own bit and also when it arrives under another part's bit.
TEST_F(Player, AnUpdateChangesOnlyThePartsInItsMask) {
    record.StoredCredits = 1;
    record.Name = "Vega";
    record.AllianceId = 1;
    record.TechManager->Rp = 1;
    ShipRecord().ShipInfluence = 1;
    Add(record.RecentMatches);
    record.Campaign->UnlockedLevel = 1;
    Add(record.TurretManager->OwnedTurretBoosts);
    Add(record.ShopManager->Offers);
    Add(record.Objectives->LowFreqObjectives);
    // The update holds every part at once, which leaves the mask as the only thing that decides
    // what gets through.
    const std::vector<uint8_t> update = PackToBytes(record);
    LogicHumanPlayerSaveDataT blank;
    blank.PlayerVersion = record.PlayerVersion;

    // Stops at bit 30, because bit 31 is the sign bit of a 32-bit int.
    for (int bit = 0; bit < 31; ++bit) {
        const auto mask = static_cast<Fields>(1 << bit);
        SCOPED_TRACE(bit);
        LogicHumanPlayer p;
        // Loading the blank record in full creates empty managers, which the checks below
        // dereference for every bit, even when the update doesn't touch them.
        p.LoadFromFB(PackToBytes(blank), kFullUpdate);
        p.LoadFromFB(update, mask);

        EXPECT_EQ(p.StoredCredits() == 1, mask == Fields::Misc_Frequent);
        EXPECT_EQ(p.Name == "Vega", mask == Fields::Misc_Infrequent);
        EXPECT_EQ(p.AllianceId == 1, mask == Fields::AllianceInfo);
        EXPECT_EQ(p.TechManager->RP == 1, mask == Fields::TechManager);
        // The blank player owns no ship, so the narrower ship bits find no entry to change and the
        // influence stays at 0.
        EXPECT_EQ(p.InfluencePoints() == 1, mask == Fields::ShipManager_All);
        EXPECT_EQ(p.RecentMatches.size() == 1, mask == Fields::MatchResults);
        EXPECT_EQ(p.Campaign->CanStartPlayingLevel(1), mask == Fields::Campaign);
        EXPECT_EQ(p.TurretManager->OwnedBoosts.size() == 1, mask == Fields::TurretManager);
        EXPECT_EQ(p.ShopManager->Offers().size() == 1, mask == Fields::ShopManager);
        EXPECT_EQ(p.Objectives().HasUnclaimedObjective(), mask == Fields::Objectives);
    }
}

TEST_F(Player, APartialShipUpdateChangesListedShipsInPlace) {
    ShipRecord().InstalledModules = {0};
    AddShip(1).ShipInfluence = 5;
    Load();

    // Ship 1 leaves the record but stays with the player, since a partial update touches only the
    // ships it lists. Its 5 points still count, which gives 10 + 5 = 15 below.
    record.ShipManager->OwnedShips.pop_back();
    record.ShipManager->LastShipUsedDataIdx = 1;
    ShipRecord().InstalledModules = {2};
    ShipRecord().ShipInfluence = 10;
    Make(Add(ShipRecord().InstalledTurrets).Stats).MaxFiringRange = 77;

    Load(Fields::ShipManager_MiscFields);
    EXPECT_EQ(player.InfluencePoints(), 15);
    EXPECT_EQ(player.ShipManager->CurrentlySelectedShipDataIdx, 1);
    // The record already says module 2, but the modules have a bit of their own and wait for it.
    EXPECT_THAT(Ship().InstalledModules, ElementsAre(0));

    Load(Fields::ShipManager_InstalledModules);
    EXPECT_THAT(Ship().InstalledModules, ElementsAre(2));
    EXPECT_TRUE(Ship().InstalledTurretsBySlot[0]->m_stats.IsDefaultWeakTurret());
    EXPECT_NE(Ship().InstalledTurretsBySlot[0]->m_stats.MaxFiringRange, 77);

    // Ship 2 is unknown to the player. A partial update logs such an entry and skips it instead of
    // creating the ship, while ship 0 in the same list is still updated.
    AddShip(2);
    Load(Fields::ShipManager_InstalledTurrets);
    EXPECT_EQ(Ship().InstalledTurretsBySlot[0]->m_stats.MaxFiringRange, 77);
    EXPECT_FALSE(player.ShipManager->IsOwned(2));
    EXPECT_THAT(Errors(), ElementsAre("LogicShipManager.LoadFromFB: Partial update entry didn't exist"));

    // With ShipManager_All in the mask the list is replaced as a whole, whatever narrower bits
    // come with it: ship 2 appears and ship 1, no longer in the record, is gone.
    Load(Fields::ShipManager_All | Fields::ShipManager_InstalledModules);
    EXPECT_TRUE(player.ShipManager->IsOwned(2));
    EXPECT_FALSE(player.ShipManager->IsOwned(1));
}

TEST_F(Player, TurretSlotsAreEmptyWithoutRangeAndPaddedWithTheWeakTurret) {
    Make(Add(ShipRecord().InstalledTurrets).Stats).MaxFiringRange = 77;
    // These stats have no firing range, which marks the slot as empty. It loads as a null pointer
    // and isn't filled with the weak turret.
    Make(Add(ShipRecord().InstalledTurrets).Stats);
    Load();
    const auto weak = LogicOwnedTurretInfo::CreateDefaultWeakTurret();
    // The last two matchers compare pointers, so the padding has to be the one shared weak turret
    // and not a copy of it.
    EXPECT_THAT(Ship().InstalledTurretsBySlot, ElementsAre(testing::NotNull(), nullptr, weak, weak));

    // Three more entries, without any stats, make five. The list is only padded, never cut, so all
    // five are kept although the ship was padded to four before.
    for (int i = 0; i < 3; ++i) {
        Add(ShipRecord().InstalledTurrets);
    }
    Load();
    EXPECT_EQ(Ship().InstalledTurretsBySlot.size(), 5u);
}

TEST_F(Player, MissingManagersAreLoggedAndLeftEmpty) {
    record = LogicHumanPlayerSaveDataT();
    // A partial load doesn't create a missing manager. It logs the first of the six messages
    // below, and the full load adds the other five.
    Load(Fields::ShipManager_MiscFields);
    EXPECT_EQ(player.ShipManager, nullptr);

    Load();
    // Objectives and EventManager are missing as well, but bring no message.
    EXPECT_THAT(Errors(), ElementsAre("sd.ShipManager null, player=7", "sd.TechManager null, player=7",
                                      "sd.ShipManager null, player=7", "sd.ShopManager null, player=7",
                                      "sd.TurretManager null, player=7", "sd.Campaign null, player = 7"));
    EXPECT_EQ(player.ShipManager->NumOwnedShips(), 0);
    EXPECT_EQ(player.AllianceBadge, LogicBadge::GetDefaultBadge());
}

TEST_F(Player, ABadRecordThrowsAndKeepsTheManagerItWouldHaveReplaced) {
    // Level 3 is listed twice. The later entry wins, so two stars are expected below and not one.
    record.Campaign->LevelIDs = {3, 3};
    Add(record.Campaign->LevelStatuses).NumStarsWon = 1;
    Add(record.Campaign->LevelStatuses).NumStarsWon = 2;
    Load();

    // Three level ids now face two statuses. The load throws before it replaces the campaign, so
    // level 3 keeps its two stars.
    record.Campaign->LevelIDs.push_back(4);
    EXPECT_THROW(Load(Fields::Campaign), SaveRecordError);
    EXPECT_EQ(player.Campaign->LevelStates.at(3).numStarsWon, 2);

    // No ship has row 99, and that surfaces as std::out_of_range instead of SaveRecordError. A
    // caller that wants to survive any bad record has to catch both.
    AddShip(99);
    EXPECT_THROW(Load(Fields::ShipManager_All), std::out_of_range);
    EXPECT_EQ(player.ShipManager->NumOwnedShips(), 1);

    EXPECT_THROW(player.LoadFromFB({}, kFullUpdate), SaveRecordError);
}

TEST_F(Player, UnreadableMatchesAreDroppedAndTheLoadGoesOn) {
    Add(record.RecentMatches);
    Load();

    // Adds a second match, whose turret has appearance 99. One unreadable match costs the whole
    // list, the good first one included, yet the error is only logged and the objectives are still
    // loaded.
    auto& participant = Add(Add(record.RecentMatches).Participants);
    Make(participant.PlayerInfo);
    Add(participant.Turrets) = {.MaxFiringRange = 1, .Appearance = 99};
    record.Objectives->TsNextLowFreqRefresh = 5;
    Load();

    EXPECT_THAT(player.RecentMatches, IsEmpty());
    EXPECT_THAT(Errors(), ElementsAre(testing::StartsWith("Failed to load recent matches, player 7, error ")));
    EXPECT_EQ(player.Objectives().tsNextLowFreqRefresh, 5);
}

TEST_F(Player, AnOldRecordIsMigratedInOrder) {
    // The lowest int32_t value must take the same steps as version 0, so any arithmetic on the
    // version has to cope with it.
    for (const int32_t version : {0, std::numeric_limits<int32_t>::min()}) {
        record.PlayerVersion = version;
        record.InfluenceRewardClaimed = 12;
        // The record is used for both passes, so without this the second pass would list module 2
        // twice.
        record.TechManager->ModuleStatuses.clear();
        AddModule(2, 4);
        ShipRecord().InstalledModules = {1, -1, 2};
        Load();

        EXPECT_EQ(player.PlayerVersion, 4);
        EXPECT_EQ(player.DailyPeriodTs(), 3600);
        EXPECT_EQ(player.AvailableRPForCombat, 80);
        EXPECT_EQ(player.RankedMatchesRemainingForAllianceLeaderboards, 6);
        EXPECT_EQ(player.TechManager->GetBlueprintsForModule(0), 2);
        EXPECT_THAT(Ship().InstalledModules, ElementsAre(2, 0, 1));
        EXPECT_EQ(player.InfluenceRewardClaimed, 2);
        EXPECT_TRUE(player.HasUnlockedRankedMatches());
    }
}

// A version above the current one still ends as 4, but no step runs. DailyPeriodTs, for example,
// stays 0 where the migration sets 3600.
TEST_F(Player, ANewerRecordIsNotMigrated) {
    for (const int32_t version : {7, std::numeric_limits<int32_t>::max()}) {
        record.PlayerVersion = version;
        record.InfluenceRewardClaimed = 1;
        Load();
        EXPECT_EQ(player.PlayerVersion, 4);
        EXPECT_EQ(player.DailyPeriodTs(), 0);
        EXPECT_THAT(Ship().InstalledModules, IsEmpty());
        EXPECT_FALSE(player.HasUnlockedRankedMatches());
    }
}

TEST_F(Player, ResearchDropsUnknownModules) {
    AddModule(99, 1);
    AddModule(1, 3, 1);
    AddModule(-1, 1);
    record.TechManager->Rp = 99;
    Load();

    EXPECT_THAT(Errors(),
                ElementsAre("Removing unknown module 99 from player 7", "Removing unknown module -1 from player 7"));
    EXPECT_EQ(player.TechManager->GetModuleUnlockLevel(1), 1);
    // Module 0 isn't in the record, and -1 tells it apart from a module at level 0.
    EXPECT_EQ(player.TechManager->GetModuleUnlockLevel(0), -1);
    EXPECT_FALSE(player.TechManager->CanCollectReward());
    // The 99 loaded is one short of what the reward asks for.
    ++player.TechManager->RP;
    EXPECT_TRUE(player.TechManager->CanCollectReward());
}

TEST_F(Player, BlueprintsAreGrantedUpToTheLastLevel) {
    AddModule(0, 28, 1);
    Load();
    LogicMessageArtifactRewards message;
    // The amount is passed on as a variable that the call may lower, and it is read again after
    // the call. The result is therefore what was really granted, or 0 on refusal.
    const auto grant = [&](int32_t row, int32_t amount) {
        return player.TechManager->AddModuleBlueprints(&message, row, amount, AwardSourceType::Admin) ? amount : 0;
    };

    // Module 0 holds 28 blueprints and has room for 2 more, so a request for 5 is cut to 2 and the
    // next one is refused.
    EXPECT_EQ(grant(0, 5), 2);
    EXPECT_EQ(grant(0, 1), 0);
    // Module 1 has no entry yet. A request for 11 is refused as a whole, not cut to the 10 that is
    // accepted below.
    EXPECT_EQ(grant(1, 11), 0);
    EXPECT_EQ(grant(1, -1), 0);
    EXPECT_EQ(grant(1, 10), 10);
    EXPECT_EQ(grant(99, 1), 0);
    // Row 3 exists but is hidden, which is logged as an error. The unknown row 99 is refused
    // silently.
    EXPECT_EQ(grant(3, 1), 0);

    EXPECT_THAT(message.ModuleBlueprintIDs, ElementsAre(0, 1));
    EXPECT_THAT(message.ModuleBlueprintAmounts, ElementsAre(2, 10));
    EXPECT_EQ(player.TechManager->GetModuleUnlockLevel(0), 1);
    EXPECT_THAT(Errors(), ElementsAre("Attempting to award player 7 with hidden module 3"));
}

TEST_F(Player, APortraitMayAskForAShipAndARank) {
    ShipRecord().ShipRank = 2;
    Load();
    const auto allowed = [&](int32_t ship, int32_t rank) {
        LogicPortraitData portrait;
        portrait.ReqShip = ship;
        portrait.ReqShipRank = rank;
        return LogicMessageChangePlayerNameAndPortrait::CheckPortraitShipRequirements(player, portrait);
    };

    // A ship of -1 means that none is required, and the rank is then ignored.
    EXPECT_TRUE(allowed(-1, 9));
    // The stored rank counts from 0 and the required one from 1, so a stored 2 meets a required 3
    // but not 4.
    EXPECT_TRUE(allowed(0, 3));
    EXPECT_FALSE(allowed(0, 4));
    EXPECT_FALSE(allowed(1, 0));
}

TEST_F(Player, OnlyAServerKeepsTheServerFields) {
    auto& fields = Make(record.ServerFields);
    fields.KickedAlliances = {11, 12, 13};
    fields.KickedTimers = {5, 2, 5};
    fields.TurretChancesPerQuality = {1, 2, 3, 4, 5, 6};
    Load(Fields::All);
    // The fixture's player was made while IsServer was false, so even a mask with every bit gives
    // it no server fields.
    EXPECT_EQ(player.ServerFields, nullptr);

    // Only the value at construction counts, so the flag is put back at once, before the load. It
    // is global, and leaving it set would affect later tests.
    LogicConfig::IsServer = true;
    LogicHumanPlayer onServer;
    LogicConfig::IsServer = false;
    onServer.LoadFromFB(PackToBytes(record), Fields::All);
    // The timer is the key. Alliances 11 and 13 share timer 5 and the later one replaces the
    // earlier, while the sixth turret chance is dropped.
    EXPECT_THAT(onServer.ServerFields->AlliancesKickedFrom, ElementsAre(testing::Pair(2, 12), testing::Pair(5, 13)));
    EXPECT_THAT(onServer.ServerFields->TurretChancesPerQuality, ElementsAre(1, 2, 3, 4, 5));

    // Two timers for three alliances can't be paired, so the list comes out empty and nothing is
    // thrown.
    fields.KickedTimers.pop_back();
    onServer.LoadFromFB(PackToBytes(record), Fields::ServerOnly);
    EXPECT_THAT(onServer.ServerFields->AlliancesKickedFrom, IsEmpty());
}

// Event type 2 has two meanings, told apart by the timestamp: below 546365400 it is a kick, and
// from that value on an alliance message.
TEST(Inbox, AnOldCorporationMessageIsAKick) {
    const auto typeAt = [](int32_t timestamp) {
        LogicGameEventSaveDataT event;
        event.EventType = 2;
        event.Timestamp = timestamp;
        return LoadOne<LogicInboxMessage>(*SaveBuffer<LogicGameEventSaveData>(PackToBytes(event))).MessageType;
    };
    EXPECT_EQ(typeAt(546365399), InboxMessageType::KICKED_FROM_ALLIANCE);
    EXPECT_EQ(typeAt(546365400), InboxMessageType::INBOXMESSAGE_ALLIANCEMESSAGE);
}

} // namespace
