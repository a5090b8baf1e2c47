/*
 * Drives a running server through a protocol client and checks what progression requests do to a
 * player: upgrades, rewards, offers, turrets and leaderboards. The tests prepare a stored record
 * in a callback while the account is made, send requests with Ask, and compare the answer with
 * kDone, kRefused or a text id. They then read the client's own view of the player, which the
 * server's updates keep current, so a missing update fails a test as surely as a wrong rule does.
 * Expected amounts come mostly from the game tables, and the order of requests matters because
 * each works on the state the last one left.
 */
#include <map>
#include <optional>

#include "Logic/math/LogicRandom.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "local_server/ServerFixture.h"
#include "local_server/player/Records.h"
#include "local_server/player/Results.h"
#include "local_server/player/TurretWorkshop.h"
#include "local_server/player/Turrets.h"
#include "match_builder/BotFactory.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Indices = std::vector<int32_t>;

class ServerProgression : public ServerFixture {
protected:
    // Wraps a request in a pointer to the common base, so that requests of different types can
    // stand in one list. The types in Values are deduced from the arguments, and a bare braced
    // list has no type to deduce, which is why callers spell out Indices{1}.
    template <class Request, class... Values>
    static std::shared_ptr<LogicMessage> Make(Values... values) {
        return std::make_shared<Request>(RequestOf<Request>(values...));
    }

    // Packs the whole record into bytes, so that comparing two results covers every packed field
    // at once. The callback only reads. The bytes are filled inside it, so this relies on
    // EditPlayer running the callback before it returns.
    std::vector<uint8_t> StoredRecord(int64_t playerId) {
        std::vector<uint8_t> bytes;
        Server.EditPlayer(playerId, [&](Record& record) { bytes = PackToBytes(record); });
        return bytes;
    }
};

TEST_F(ServerProgression, ARefusedRequestChangesNothingAndStillGetsItsUpdate) {
    // The player is stripped of credits, crystals, zone, influence and all ships but one, so that
    // requests with valid indices fail too, for want of means and not for a bad argument.
    ProtocolPlayer ada = Join("Ada", Progress::Veteran, [](Record& player) {
        player.StoredCredits = player.PremiumCurrency = player.CurrentZone = 0;
        player.ShipManager->OwnedShips.resize(1);
        player.ShipManager->OwnedShips[0]->ShipInfluence = 0;
    });
    // Typed as a byte so that Make deduces uint8_t from it and not int.
    const auto none = uint8_t{0};
    const std::vector<std::shared_ptr<LogicMessage>> requests{
        Make<LogicMessageSetSelectedGameMode>(-1),
        Make<LogicMessageSetSelectedGameMode>(0),
        Make<LogicMessageSetSelectedGameMode>(Tables().GetLevelByName("MP_Boss")->DataIndex()),
        Make<LogicMessagePickBattleship>(1),
        Make<LogicMessageUpgradeBattleship>(0),
        Make<LogicMessageUpgradeBattleship>(-1),
        Make<LogicMessageUpgradeModule>(0),
        Make<LogicMessageUpgradeModule>(9999),
        Make<LogicMessageInstallModuleOnSlot>(0, 99, 0),
        Make<LogicMessageInstallModuleOnSlot>(0, 0, Tables().GetModuleByName("Harpoon")->DataIndex()),
        Make<LogicMessageCollectRPReward>(),
        Make<LogicMessageCollectZoneProgressionReward>(0, -1),
        Make<LogicMessageClaimObjective>(0, true),
        Make<LogicMessageClaimObjective>(-1, false),
        Make<LogicMessageClaimDailyOffer>(1),
        Make<LogicMessageClaimDailyOffer>(99),
        Make<LogicMessagePurchaseCredits>(0),
        Make<LogicMessageBuyArtifact>(0),
        Make<LogicMessageBuyArtifact>(1),
        Make<LogicMessageInstallTurretOnSlot>(0, 99, 0),
        Make<LogicMessageInstallTurretOnSlot>(0, 0, 99),
        Make<LogicMessageRemoveTurretFromSlot>(0, 0),
        Make<LogicMessageApplyTurretBoost>(0, 0, 0),
        Make<LogicMessageUpgradeTurret>(0, -1, -1, Indices{1}),
        Make<LogicMessageSetCustomTurretName>("  ", 0, -1, -1),
        Make<LogicMessageChangePlayerNameAndPortrait>("", none, none, none),
        Make<LogicMessageChangePlayerNameAndPortrait>("<color=red>A", none, none, none),
        Make<LogicMessageChangePlayerNameAndPortrait>(std::string(17, 'a'), none, none, none),
        Make<LogicMessageChangePlayerNameAndPortrait>("Ada", uint8_t{200}, none, none),
        Make<LogicMessageChangePlayerNameAndPortrait>("Ada", none, uint8_t{200}, none),
    };
    // One snapshot, taken after joining, serves for all the requests. A request that did change
    // the record would fail its own comparison and those after it, so the lowest traced index is
    // the one to look at.
    const auto before = StoredRecord(ada.Id());
    for (size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(Ask(ada, *requests[i]), kDone);
        // The update must come even though nothing changed; the client gets the server's state
        // back after a refusal as well as after a success.
        EXPECT_TRUE(ada.Take<LogicMessagePartialPlayerUpdate>());
        EXPECT_EQ(StoredRecord(ada.Id()), before);
    }
}

TEST_F(ServerProgression, FitsAndUpgradesTheFleetAndCoversMissingCreditsWithCrystals) {
    // The account is kept apart from the client because the same account logs in again after the
    // restart below. A single credit is left so that an upgrade must be paid for mostly in
    // crystals.
    const AccountInfo account =
        Server.AddAccount("Ada", Progress::Veteran, [](Record& player) { player.StoredCredits = 1; });
    ProtocolPlayer ada(Server, account);
    // This refers to the client's live view and shows new values after each answer, whereas the
    // crystals and slots below are copies of the state before the requests.
    const LogicHumanPlayer& player = ada.Player();
    const int32_t crystals = player.PremiumCurrency();
    const Indices slots = player.ShipManager->GetOwnedShip(1)->InstalledModules;

    EXPECT_EQ(Ask<LogicMessagePickBattleship>(ada, 1), kDone);
    // The module asked for already sits in slot 2 of the same ship, so installing it in slot 0
    // exchanges the two: slots a, b, c, d become c, b, a, d. No module is lost or fitted twice.
    EXPECT_EQ(Ask<LogicMessageInstallModuleOnSlot>(ada, 1, 0, slots[2]), kDone);
    EXPECT_THAT(player.ShipManager->GetOwnedShip(1)->InstalledModules,
                ElementsAre(slots[2], slots[1], slots[0], slots[3]));

    EXPECT_EQ(Ask<LogicMessageUpgradeModule>(ada, 0), kDone);
    // The one stored credit is spent first and crystals cover the rest. With a cost of 100, for
    // example, 99 credits would be converted, and the stored credits would end at 0.
    const int32_t missing = Tables().m_lstModuleData[0].CreditsCost[1] - 1;
    EXPECT_EQ(player.StoredCredits(), 0);
    EXPECT_EQ(player.PremiumCurrency(), crystals - Tables().Globals.GetNumPremiumCurrencyForCredits(missing));
    // Two upgrades are accepted and a third is not; the level of 2 is confirmed after the restart.
    EXPECT_EQ(Ask<LogicMessageUpgradeModule>(ada, 0), kDone);
    EXPECT_EQ(Ask<LogicMessageUpgradeModule>(ada, 0), kRefused);
    EXPECT_EQ(Ask<LogicMessageUpgradeBattleship>(ada, 1), kDone);
    EXPECT_EQ(player.ShipManager->GetOwnedShip(1)->ShipUpgradeLevel, 1);
    // The surrounding spaces are dropped before the name is stored, as the check after the restart
    // shows. The name is also not ASCII, so its length in bytes differs from its length in
    // letters.
    EXPECT_EQ(Ask<LogicMessageChangePlayerNameAndPortrait>(ada, " Ада ", uint8_t{1}, uint8_t{2}, uint8_t{3}), kDone);

    // The restart proves that the changes were stored and not merely held by the running server.
    // The first client's view outlives it and still has the last crystal count to compare with.
    Server.Kill();
    Server.Start();
    const ProtocolPlayer later(Server, account);
    EXPECT_EQ(later.Player().Name, "Ада");
    EXPECT_EQ(later.Player().TechManager->GetModuleUnlockLevel(0), 2);
    EXPECT_EQ(later.Player().ShipManager->CurrentlySelectedShipDataIdx, 1);
    EXPECT_EQ(later.Player().PremiumCurrency(), player.PremiumCurrency());
}

TEST_F(ServerProgression, TheWholeTrackAndManyResearchRewardsCanBeCollected) {
    constexpr int32_t kResearchRewards = 24;
    // Influence is set high enough for the whole track, and the research points are worth exactly
    // 24 full bars. Each collected reward uses up one bar, so the points must be 0 at the end.
    ProtocolPlayer ada = Join("Ada", Progress::Graduate, [](Record& player) {
        player.ShipManager->OwnedShips[0]->ShipInfluence = 100'000;
        player.TechManager->Rp = kResearchRewards * Tables().Globals.RPCapacity;
    });
    const LogicHumanPlayer& player = ada.Player();
    // Step 1 is refused while step 0 is uncollected: the track has to be taken in order. The loop
    // therefore asserts each step, since a failed one would make the later ones fail too.
    EXPECT_EQ(Ask<LogicMessageCollectZoneProgressionReward>(ada, 1, -1), kRefused);
    for (const LogicZoneProgressionData& step : Tables().m_lstZoneProgression) {
        ASSERT_EQ(Ask<LogicMessageCollectZoneProgressionReward>(ada, step.DataIndex(), 0), kDone) << step.Name;
        if (step.DataIndex() < kResearchRewards) {
            // This has to be read before collecting, because collecting moves the next reward on.
            // Only an artifact reward brings a message with its contents.
            const bool isArtifact =
                player.TechManager->NextRPRewards.at(0).RewardType == LogicReward::_RewardType::Artifact;
            ASSERT_EQ(Ask(ada, LogicMessageCollectRPReward()), kDone);
            EXPECT_EQ(ada.Take<LogicMessageArtifactRewards>().has_value(), isArtifact);
        }
    }
    // A step that has been collected cannot be collected a second time.
    EXPECT_EQ(Ask<LogicMessageCollectZoneProgressionReward>(ada, 0, -1), kRefused);
    EXPECT_EQ(player.TechManager->RP, 0);
    EXPECT_EQ(player.CurrentZoneZeroBased, Tables().m_lstZones.Count() - 1);
    EXPECT_EQ(player.ShipManager->NumOwnedShips(),
              std::ranges::count(Tables().m_lstBattleshipData, true, &LogicBattleshipData::IsPlayerShip));
    EXPECT_TRUE(player.HasEverBeenAwardedTurrets);
    // The same request with -1 is refused for the stripped player in zone 0 in the first test;
    // here the finished track makes it acceptable.
    EXPECT_EQ(Ask<LogicMessageSetSelectedGameMode>(ada, -1), kDone);
}

TEST_F(ServerProgression, OffersAndObjectivesPayOnceAndAreRenewed) {
    ProtocolPlayer ada = Join("Ada", Progress::Veteran, [](Record& player) {
        // Starting from zero makes the hourly grant measurable below, and the last objective is
        // completed so that it can be claimed at once.
        player.AvailableRPForCombat = 0;
        auto& last = player.Objectives->HighFreqObjectives.back();
        last->CurrentProgress = last->TargetProgress;
    });
    const LogicHumanPlayer& player = ada.Player();
    // A copy, so that the reward and the count can still be read after the claim has altered the
    // list.
    const auto objectives = player.Objectives().HighFreqObjectives;
    const auto last = static_cast<int32_t>(objectives.size()) - 1;
    // The last index is chosen on purpose: should a claim take the objective out of the list, no
    // other would move into its place, so the repeated claim has nothing to pay.
    EXPECT_EQ(Ask<LogicMessageClaimObjective>(ada, last, true), kDone);
    EXPECT_EQ(Ask<LogicMessageClaimObjective>(ada, last, true), kRefused);
    EXPECT_EQ(player.TechManager->RP, objectives.back().RewardRP);

    EXPECT_EQ(player.ShopManager->Offers().at(0).Price, 0);
    for (int32_t offer = 0; offer < std::ssize(player.ShopManager->Offers()); ++offer) {
        EXPECT_EQ(Ask<LogicMessageClaimDailyOffer>(ada, offer), kDone);
        EXPECT_EQ(Ask<LogicMessageClaimDailyOffer>(ada, offer), kRefused);
    }

    // Balances are taken after the offers have been claimed, so that only the purchase affects
    // them. What the artifact contains is paid in as well: 500 crystals, a cost of 100 and 20
    // found inside would leave 420.
    const int32_t credits = player.StoredCredits();
    const int32_t crystals = player.PremiumCurrency();
    EXPECT_EQ(Ask<LogicMessageBuyArtifact>(ada, 1), kDone);
    const auto contents = ada.Expect<LogicMessageArtifactRewards>();
    EXPECT_FALSE(contents.ModuleBlueprintIDs.empty());
    EXPECT_EQ(player.StoredCredits(), credits + contents.Credits);
    EXPECT_EQ(player.PremiumCurrency(), crystals + contents.Crystals - Tables().m_lstArtifacts[1].PurchaseCost);

    // The clock moves just as far as the player's own counter says, so exactly one hourly grant
    // falls due. The offers must stay purchased, since they are renewed by the day and not by the
    // hour.
    Server.Advance(std::chrono::seconds(player.HourlyCounter()));
    ada.Sync();
    EXPECT_EQ(player.AvailableRPForCombat, Tables().Globals.RPToAddPerHour);
    EXPECT_TRUE(player.ShopManager->Offers().at(0).OfferPurchased);
    Server.Advance(24h);
    ada.Sync();
    // A further day of grants stops at the bar's maximum, while the offers open again and the
    // claimed objective is replaced.
    EXPECT_EQ(player.AvailableRPForCombat, Tables().Globals.CombatBarMaxRP);
    EXPECT_FALSE(player.ShopManager->Offers().at(0).OfferPurchased);
    EXPECT_EQ(player.Objectives().HighFreqObjectives.size(), objectives.size());
}

TEST_F(ServerProgression, AFullResearchBarKeepsAnObjectiveUntilItsRewardIsCollected) {
    ProtocolPlayer ada = Join("Ada", Progress::Veteran, [](Record& player) {
        // The bar is exactly full, so a claim has no room for its points. It must be refused with
        // the objective left in the list, or the player would lose the reward.
        player.TechManager->Rp = Tables().Globals.RPCapacity;
        auto& first = player.Objectives->HighFreqObjectives.front();
        first->CurrentProgress = first->TargetProgress;
    });
    const LogicHumanPlayer& player = ada.Player();
    const size_t objectives = player.Objectives().HighFreqObjectives.size();
    const int32_t reward = player.Objectives().HighFreqObjectives.front().RewardRP;
    EXPECT_EQ(Ask<LogicMessageClaimObjective>(ada, 0, true), "TID_COMBAT_FAIL_MUST_COLLECT_RP_REWARD");
    EXPECT_EQ(player.Objectives().HighFreqObjectives.size(), objectives);

    ASSERT_EQ(Ask(ada, LogicMessageCollectRPReward()), kDone);
    EXPECT_EQ(Ask<LogicMessageClaimObjective>(ada, 0, true), kDone);
    // Collecting took the full bar down to 0, so the points now equal the objective's reward
    // alone.
    EXPECT_EQ(player.TechManager->RP, reward);
}

TEST_F(ServerProgression, SellsNoCreditsThatWouldNotFit) {
    // With room for only one more credit, a larger amount cannot fit. The refusal must come before
    // payment: the crystals stay and the offer remains open.
    ProtocolPlayer ada = Join("Ada", Progress::Veteran,
                              [](Record& player) { player.StoredCredits = Tables().Globals.MaxCreditsStorage - 1; });
    const int32_t crystals = ada.Player().PremiumCurrency();
    constexpr int32_t kBargain = 1;
    EXPECT_EQ(Ask<LogicMessageClaimDailyOffer>(ada, kBargain), "TID_SERVER_CREDITS_FULL");
    EXPECT_EQ(Ask<LogicMessagePurchaseCredits>(ada, 0), "TID_SERVER_CREDITS_FULL");
    EXPECT_EQ(ada.Player().PremiumCurrency(), crystals);
    EXPECT_FALSE(ada.Player().ShopManager->Offers().at(kBargain).OfferPurchased);
}

TEST_F(ServerProgression, TurretsAreFusedInstalledBoostedAndRemovedWithoutReorderingTheStorage) {
    ProtocolPlayer ada = Join("Ada", Progress::Veteran, [](Record& player) {
        auto& turrets = player.TurretManager->OwnedTurrets;
        turrets.resize(5);
        for (size_t i = 0; i < turrets.size(); ++i) {
            turrets[i]->CustomName = std::to_string(i);
        }
        // Turret 4 gets a fixed requirement, so that which materials fit it does not depend on how
        // the turret was made.
        turrets[4]->NextFusionUpgradeReq = {2, 1};
    });
    const LogicHumanPlayer& player = ada.Player();
    // Joins the one-digit names in storage order, so that a single string shows both which turrets
    // are left and whether they have moved.
    const auto storage = [&] {
        std::string names;
        for (const auto& turret : player.TurretManager->OwnedTurrets) {
            names += turret->CustomName;
        }
        return names;
    };
    // Looks the slot up afresh on each call and returns a copy. The slot can be read after the
    // removal too, because a default turret then takes the place.
    const auto installed = [&] { return *player.ShipManager->GetOwnedShip(0)->InstalledTurretsBySlot.at(1); };

    // In turn: too few materials, the same turret twice, the turret being upgraded, the right pair
    // in the wrong order, and an index that does not exist. The pair {2, 0} is accepted next, so
    // materials are matched to the requirement by position.
    for (const Indices& materials : {Indices{2}, {2, 2}, {2, 4}, {0, 2}, {2, 99}}) {
        EXPECT_EQ(Ask<LogicMessageUpgradeTurret>(ada, 4, -1, -1, materials), kRefused);
    }
    EXPECT_EQ(Ask<LogicMessageUpgradeTurret>(ada, 4, -1, -1, Indices{2, 0}), kDone);
    const auto damage = ada.Expect<LogicMessageTurretUpgradeInfo>().PrimaryStat;
    EXPECT_GT(damage.NewValue, damage.OldValue);
    // Turrets 0 and 2 were used up and the others closed ranks, so turret 4 now has storage index
    // 2, which the next request installs. Another turret is then refused, as the slot is taken.
    EXPECT_EQ(storage(), "134");

    EXPECT_EQ(Ask<LogicMessageInstallTurretOnSlot>(ada, 0, 1, 2), kDone);
    EXPECT_EQ(Ask<LogicMessageInstallTurretOnSlot>(ada, 0, 1, 0), kRefused);
    EXPECT_EQ(installed().m_stats.DamageFP, damage.NewValue);
    for (int32_t boosts = 0; boosts < Tables().Globals.MaxBoostsPerTurret; ++boosts) {
        const LogicTurretValues before = installed().m_stats;
        EXPECT_EQ(Ask<LogicMessageApplyTurretBoost>(ada, 0, 1, 0), kDone);
        EXPECT_NE(installed().m_stats, before);
    }
    EXPECT_EQ(Ask<LogicMessageApplyTurretBoost>(ada, 0, 1, 0), "TID_BOOST_ERROR_TURRET_AT_MAX_BOOSTS");

    // The -1 stands where a storage index would, so the request names the turret fitted in slot 1
    // of ship 0.
    EXPECT_EQ(Ask<LogicMessageSetCustomTurretName>(ada, "X", -1, 1, 0), kDone);
    // The price must be read before the removal, since afterwards the slot holds a different
    // turret. The removed one goes to the end of the storage under its new name, giving "13X".
    const int32_t creditsLeft = player.StoredCredits() - installed().UnbindPrice;
    EXPECT_EQ(Ask<LogicMessageRemoveTurretFromSlot>(ada, 0, 1), kDone);
    EXPECT_EQ(player.StoredCredits(), creditsLeft);
    EXPECT_TRUE(installed().m_stats.IsDefaultWeakTurret());
    EXPECT_EQ(storage(), "13X");
}

TEST_F(ServerProgression, EachAnswerUpdatesWhatTheRequestChanged) {
    using enum PlayerSaveFields;
    ProtocolPlayer ada = Join("Ada", Progress::Veteran, [](Record& player) {
        auto& last = player.Objectives->HighFreqObjectives.back();
        last->CurrentProgress = last->TargetProgress;
        player.TurretManager->OwnedTurrets[4]->NextFusionUpgradeReq = {2, 1};
    });
    const auto lastObjective = static_cast<int32_t>(ada.Player().Objectives().HighFreqObjectives.size()) - 1;
    // Each row gives a request, the exact set of fields its update must carry, and the type of a
    // further message, where 0 means none. The rows share one player and run in order: the turret
    // installed in one row is boosted, renamed and removed by the next three.
    const struct {
        std::shared_ptr<LogicMessage> request;
        PlayerSaveFields update;
        int32_t alsoSent = 0;
    } cases[] = {
        {Make<LogicMessageUpgradeModule>(0), Misc_Frequent | TechManager},
        {Make<LogicMessageUpgradeBattleship>(0), Misc_Frequent | ShipManager_InstalledTurrets | ShipManager_MiscFields},
        {Make<LogicMessageClaimObjective>(lastObjective, true), Objectives | TechManager},
        // The track opens with a crate of turrets and a few credits, and then a module's blueprints.
        {Make<LogicMessageCollectZoneProgressionReward>(0, -1),
         Misc_Infrequent | Misc_Frequent | ShipManager_InstalledTurrets | TurretManager,
         LogicMessageArtifactRewards::kType},
        {Make<LogicMessageCollectZoneProgressionReward>(1, -1), Misc_Infrequent | TechManager},
        {Make<LogicMessageUpgradeTurret>(4, -1, -1, Indices{2, 0}),
         Misc_Frequent | ShipManager_InstalledTurrets | TurretManager, LogicMessageTurretUpgradeInfo::kType},
        {Make<LogicMessageInstallTurretOnSlot>(0, 1, 0), ShipManager_InstalledTurrets | TurretManager},
        {Make<LogicMessageApplyTurretBoost>(0, 1, 0), ShipManager_InstalledTurrets | TurretManager},
        {Make<LogicMessageSetCustomTurretName>("X", -1, 1, 0), ShipManager_InstalledTurrets | TurretManager},
        {Make<LogicMessageRemoveTurretFromSlot>(0, 1), Misc_Frequent | ShipManager_InstalledTurrets | TurretManager},
        {Make<LogicMessageClaimDailyOffer>(0), ShopManager | Misc_Frequent | TechManager},
        {Make<LogicMessagePurchaseCredits>(0), Misc_Frequent},
        {Make<LogicMessageBuyArtifact>(1), Misc_Frequent | TechManager, LogicMessageArtifactRewards::kType},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.request->MessageType());
        ASSERT_EQ(Ask(ada, *each.request), kDone);
        const auto update = ada.Take<LogicMessagePartialPlayerUpdate>();
        ASSERT_TRUE(update);
        // The flags are compared for equality, so an update that sends too much fails just like
        // one that leaves something out.
        EXPECT_EQ(static_cast<int32_t>(update->UpdateFlags), static_cast<int32_t>(each.update));
        if (each.alsoSent != 0) {
            EXPECT_EQ(std::ranges::count(ada.Inbox, each.alsoSent, &LogicMessage::MessageType), 1);
        }
    }
}

TEST_F(ServerProgression, ThePlayerWithTheMostOfEverythingFitsOneMessage) {
    ProtocolPlayer hoarder = Join("Hoarder", Progress::Veteran, [](Record& player) {
        // Three bytes for each unit is the most that UTF-8 needs for a UTF-16 unit, so a limit of
        // 10 gives 30 bytes. The names go straight into the record and do not pass through a
        // rename request.
        const auto longName = [](int32_t units) { return std::string(3 * units, 'x'); };
        // The fixed seed gives the same turrets on every run, and so the same message size.
        LogicRandom rng(1);
        const auto newTurret = [&] {
            LogicOwnedTurretInfo turret = TurretWorkshop::Create(4, rng);
            for (int32_t fusion = 0; fusion < TurretWorkshop::kMaxFusions; ++fusion) {
                TurretWorkshop::Fuse(turret, rng);
            }
            const auto& boosts = Tables().m_lstTurretBoosts;
            TurretWorkshop::Boost(turret, *boosts.FindByName(rng.Next(2) ? "FluxChip" : "ChaosCore"), rng);
            turret.CustomName = longName(Tables().Globals.MaxTurretNameLength);
            return ToRecord<TurretRecord>(turret);
        };
        // Resizing only makes the places; generate then calls newTurret for each one, so every
        // stored turret is fully fused, boosted and named at full length.
        player.TurretManager->OwnedTurrets.resize(Turrets::kMaxStoredTurrets);
        std::ranges::generate(player.TurretManager->OwnedTurrets, newTurret);
        while (player.TurretManager->OwnedTurretBoosts.size() < Turrets::kMaxStoredBoosts) {
            AppendRecord(player.TurretManager->OwnedTurretBoosts).DataIdx = 1;
        }
        for (const auto& ship : player.ShipManager->OwnedShips) {
            ship->InstalledTurrets.resize(Tables().m_lstBattleshipData[ship->ShipDataIndex].TurretPos.size());
            std::ranges::generate(ship->InstalledTurrets, newTurret);
        }

        LogicLevelParticipant participant = BotFactory::CreateBot(1, 4, rng);
        participant.Turrets.clear();
        participant.Player.PlayerName = longName(Tables().Globals.MaxPlayerNameLength);
        participant.Player.AllianceName = longName(Tables().Globals.MaxAllianceNameLength);
        while (player.RecentMatches.size() < Results::kMatchesRemembered) {
            auto& participants = AppendRecord(player.RecentMatches).Participants;
            // Every remembered match is given as many participants as the level with the most
            // battleships has: for levels of 2, 6 and 10, that is 10.
            participants.resize(
                std::ranges::max(Tables().m_lstLevels, {}, &LogicLevelData::TotalBattleships).TotalBattleships);
            std::ranges::generate(participants, [&] { return ToRecord<LogicLevelParticipantSaveDataT>(participant); });
        }
    });
    // A removed turret would have to go back into the storage, which has no place left, so the
    // request is refused.
    EXPECT_EQ(Ask<LogicMessageRemoveTurretFromSlot>(hoarder, 0, 0), "TID_SERVER_STORAGE_FULL");
    EXPECT_EQ(Ask<LogicMessageUpgradeTurret>(hoarder, 0, -1, -1, Indices{1, 2, 3}), "TID_SERVER_TURRET_AT_MAX");
    // Buying an artifact still succeeds with a full storage, but the number of stored turrets must
    // not go over the limit.
    EXPECT_EQ(Ask<LogicMessageBuyArtifact>(hoarder, Tables().GetArtifactByName("TurretVault1")->DataIndex()), kDone);
    EXPECT_EQ(hoarder.Player().TurretManager->OwnedTurrets.size(), Turrets::kMaxStoredTurrets);
}

TEST_F(ServerProgression, LeaderboardsRankTheStoredPlayers) {
    ProtocolPlayer ada = Join("Ada");
    const int64_t veteran = Server.AddAccount("Bo", Progress::Veteran).Id;
    Ask<LogicMessageAskForLeaderboards>(ada, -1, LogicMessageAskForLeaderboards::kModePlayers);
    const auto players = ada.Expect<LogicMessagePlayerLeaderboardsList>().LeaderboardEntries;
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].PlayerInfo.PlayerID, veteran);

    Ask<LogicMessageAskForLeaderboards>(ada, 2, LogicMessageAskForLeaderboards::kModeShip);
    const auto ships = ada.Expect<LogicMessageShipLeaderboardsList>();
    EXPECT_EQ(ships.ShipId, 2);
    // Only one of the two players has this ship, and a player without it does not appear with a
    // score of zero.
    EXPECT_EQ(ships.LeaderboardEntries.size(), 1u);
    Ask<LogicMessageAskForPlayerInfo>(ada, veteran);
    EXPECT_EQ(ada.Expect<LogicMessagePlayerInfoResponse>().PlayerInfoResponse.PlayerName, "Bo");
}

TEST_F(ServerProgression, LeaderboardsPutTheBestFirstAndTheOlderAccountFirstOfTwoLevel) {
    // The influence of the starter ship and of a second one, of each account in the order in which they are made.
    struct Account {
        const char* Name;
        int32_t StarterShip;
        // Empty means that the account does not own the second ship at all, which differs from
        // owning it with no influence.
        std::optional<int32_t> SecondShip;
        bool IsNamed = true;
    };
    constexpr int32_t kSecondShip = 2;
    // The influence of both ships adds up to Ed 70, Bo 50, Cy 50, Ada 30 and Fay 0. Di would lead
    // with 100 but has no name set. The equal scores are there to test the order of ties.
    const std::vector<Account> accounts{
        {"Ada", 30, {}}, {"Bo", 10, 40}, {"Cy", 50, {}}, {"Di", 100, {}, false}, {"Ed", 30, 40}, {"Fay", 0, {}},
    };
    std::map<std::string, int64_t> ids;
    AccountInfo di;
    for (const Account& account : accounts) {
        const AccountInfo made = Server.AddAccount(account.Name, Progress::Graduate, [&](Record& player) {
            player.NameSet = account.IsNamed;
            auto& ships = player.ShipManager->OwnedShips;
            ships.at(0)->ShipInfluence = account.StarterShip;
            if (account.SecondShip) {
                auto& second = *ships.emplace_back(std::make_unique<LogicOwnedShipInfoSaveDataT>());
                second.ShipDataIndex = kSecondShip;
                second.ShipInfluence = *account.SecondShip;
            }
        });
        ids[account.Name] = made.Id;
        if (!account.IsNamed) {
            di = made;
        }
    }
    // The asker has no name set either, which keeps him off the boards he asks for.
    ProtocolPlayer asker = Join("Gus", Progress::Graduate, [](Record& player) { player.NameSet = false; });
    // Reduces both kinds of list to pairs of player id and score, in the order received, so that
    // one comparison checks members, scores and ranking.
    const auto ask = [&](int32_t shipIdx, int32_t mode) {
        Ask<LogicMessageAskForLeaderboards>(asker, shipIdx, mode);
        std::vector<std::pair<int64_t, int32_t>> board;
        if (mode == LogicMessageAskForLeaderboards::kModePlayers) {
            for (const auto& entry : asker.Expect<LogicMessagePlayerLeaderboardsList>().LeaderboardEntries) {
                board.emplace_back(entry.PlayerInfo.PlayerID, entry.PlayerInfo.InfluenceScore);
            }
        } else {
            const auto list = asker.Expect<LogicMessageShipLeaderboardsList>();
            EXPECT_EQ(list.ShipId, shipIdx);
            for (const auto& entry : list.LeaderboardEntries) {
                EXPECT_EQ(entry.ShipID, shipIdx);
                board.emplace_back(entry.OwnerPlayer.PlayerID, entry.ShipScore);
            }
        }
        return board;
    };
    using Board = std::vector<std::pair<int64_t, int32_t>>;
    constexpr int32_t kPlayers = LogicMessageAskForLeaderboards::kModePlayers;
    constexpr int32_t kShips = LogicMessageAskForLeaderboards::kModeShip;

    EXPECT_EQ(ask(-1, kPlayers),
              (Board{{ids["Ed"], 70}, {ids["Bo"], 50}, {ids["Cy"], 50}, {ids["Ada"], 30}, {ids["Fay"], 0}}));
    // Ada and Ed both have 30, and Ada comes first because her account was made earlier. Fay is
    // listed with 0 because she owns the ship.
    EXPECT_EQ(ask(0, kShips),
              (Board{{ids["Cy"], 50}, {ids["Ada"], 30}, {ids["Ed"], 30}, {ids["Bo"], 10}, {ids["Fay"], 0}}));
    EXPECT_EQ(ask(kSecondShip, kShips), (Board{{ids["Bo"], 40}, {ids["Ed"], 40}}));
    // Nobody owns this ship, so the list comes back empty but still carries the ship's index.
    EXPECT_EQ(ask(1, kShips), Board{});

    // Naming the player lists it at once, before all the others.
    ProtocolPlayer named(Server, di);
    // The portrait values are sent back as they are, so that the request changes nothing but the
    // name.
    const auto& record = named.Player();
    EXPECT_EQ(Ask<LogicMessageChangePlayerNameAndPortrait>(named, std::string("Di"), record.PortraitDataIdx,
                                                           record.PortraitBgColorIdx, record.PortraitDetailColorIdx),
              kDone);
    EXPECT_EQ(ask(-1, kPlayers).at(0), std::pair(di.Id, 100));
    EXPECT_EQ(ask(0, kShips).at(0), std::pair(di.Id, 100));
}

} // namespace
