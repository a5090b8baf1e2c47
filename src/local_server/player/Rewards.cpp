/*
 * Turns promised rewards into things a player owns. CollectResearchReward and CollectTrackReward
 * check and use up a claim, then hand the reward to Grant, which makes it concrete and sends it to
 * the fitting method of the player. Artifacts go on to OpenArtifact, which rolls the contents,
 * gives them out and queues a message that lists them. Research rewards wait in a list in the
 * player's record: the front one is collected and ChooseNextResearchReward adds another at the
 * back.
 */
#include "local_server/player/Rewards.h"

#include <algorithm>
#include <array>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "local_server/Refusal.h"
#include "local_server/player/Chance.h"
#include "local_server/player/Player.h"
#include "local_server/player/TurretWorkshop.h"
#include "local_server/player/Turrets.h"

namespace {

using RewardType = LogicReward::_RewardType;
using ArtifactKind = LogicDataTables::ArtifactKind;
using Contents = LogicMessageArtifactRewards;

// Saved in place of a table row for rewards that have none, such as credits.
constexpr int32_t kNoDataRef = -1;
constexpr int32_t kCrystalsInLargeArtifact = 5;
constexpr int32_t kBoostPercentInSmallArtifact = 40;
/// What stands in for a blueprint or a turret that the player has no room for.
constexpr int32_t kCreditsPerBlueprint = 10;
// Multiplied by the quality plus one, so a lost turret of quality 2 pays 600.
constexpr int32_t kCreditsPerTurret = 200;

/// A step of the research cycle. Amounts are for the first zone, and grow with it.
struct ResearchStep {
    RewardType Type;
    int32_t Amount = 1;
};

// Paid in this order, over and over. A player's place is worked out from a running count and the
// length of this list, so adding or removing a step shifts everybody's place in the cycle.
constexpr auto kResearchCycle = std::to_array<ResearchStep>({
    {RewardType::CZArtifactRegular},
    {RewardType::CZTurretSmall},
    {RewardType::Credits, 300},
    {RewardType::CZArtifactSmall},
    {RewardType::CZShipXP},
    {RewardType::Crystals, 15},
    {RewardType::CZTurretRegular},
    {RewardType::CommonModuleBP, 8},
    {RewardType::CZArtifactSmall},
    {RewardType::CZTurretSmall},
});

void ShareBlueprints(Player& player, Contents& contents, Rewards::Rarity rarity, int32_t modules, int32_t blueprints) {
    LogicRandom rng = player.NewRandom();
    const std::vector<int32_t> chosen = Chance::SomeOf(Rewards::ModulesOnOffer(player, rarity), modules, rng);
    // Taken from what was chosen, not from what was asked for, since fewer modules may be on
    // offer.
    auto sharesLeft = static_cast<int32_t>(chosen.size());
    for (const int32_t module : chosen) {
        // Dividing what is left by the shares left loses nothing to rounding: 10 blueprints for 3
        // modules go out as 3, 3 and 4. If the first module has room for only 1, the others get 4
        // and 5.
        const int32_t given = player.AddBlueprints(module, blueprints / sharesLeft--);
        if (given > 0) {
            contents.ModuleBlueprintIDs.push_back(module);
            contents.ModuleBlueprintAmounts.push_back(given);
            blueprints -= given;
        }
    }
    // Whatever no module could take is paid in credits, which is everything if no module was on
    // offer.
    contents.Credits += blueprints * kCreditsPerBlueprint;
}

int32_t RollQuality(const LogicArtifactData& artifact, LogicRandom& rng) {
    int32_t roll = rng.Next(100);
    for (int32_t quality = 0; quality < std::ssize(artifact.TurretChancesPerQuality); ++quality) {
        // Walks through the chances until the roll is used up. With chances of 70, 25 and 5, a
        // roll of 80 drops to 10, then to -15, which gives quality 1. If the chances add up to
        // less than the roll needs, the result is quality 0.
        roll -= artifact.TurretChancesPerQuality[quality];
        if (roll < 0) {
            return quality;
        }
    }
    return 0;
}

void AddTurretAndBoost(Player& player, Contents& contents, const LogicArtifactData& artifact) {
    LogicRandom rng = player.NewRandom();
    const LogicOwnedTurretInfo turret = TurretWorkshop::Create(RollQuality(artifact, rng), rng);
    if (Turrets::AddToStorage(player, turret)) {
        contents.Turrets.push_back(turret);
    } else {
        contents.Credits += kCreditsPerTurret * (turret.Quality + 1);
    }

    const int32_t boost = rng.Next(LogicDataTables::Instance->m_lstTurretBoosts.Count());
    // A large artifact skips the percentage roll. The boost is listed only if it was really added,
    // and unlike a turret it is not replaced by credits.
    if ((artifact.IsLarge || Chance::Happens(kBoostPercentInSmallArtifact, rng)) && Turrets::AddBoost(player, boost)) {
        contents.Boost.emplace(boost);
    }
}

void ShareShipXP(Player& player, Contents& contents, const LogicArtifactData& artifact) {
    // These point at the player's own records, so experience added through them changes the player
    // and not a copy.
    std::vector<ShipRecord*> ships;
    for (const auto& ship : player.Record.ShipManager->OwnedShips) {
        ships.push_back(ship.get());
    }
    // Makes both lists present in the message, even if they stay empty. They run in parallel, so
    // each ship needs exactly one entry in each.
    contents.ShipXpAwardDataIdx.emplace();
    contents.ShipXPAmounts.emplace();
    LogicRandom rng = player.NewRandom();
    for (ShipRecord* ship : Chance::SomeOf(ships, artifact.NumCommonShips, rng)) {
        const bool isRare = LogicDataTables::Instance->m_lstBattleshipData[ship->ShipDataIndex].Rarity > 0;
        const int32_t amount = isRare ? artifact.ShipBPRare : artifact.ShipBPCommon;
        player.AddShipXP(*ship, amount);
        contents.ShipXpAwardDataIdx->push_back(ship->ShipDataIndex);
        contents.ShipXPAmounts->push_back(amount);
    }
}

/// Turns a reward "of the current zone" into the artifact or module that it stands for now.
LogicReward MakeConcrete(Player& player, const LogicReward& reward) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    const auto artifact = [&](ArtifactKind kind) {
        // Takes the first artifact of that kind in the player's zone. The amount is always 1,
        // whatever the reward asked for.
        return LogicReward{RewardType::Artifact, 1, tables.GetArtifactsOfZone(player.Zone(), kind).at(0)};
    };
    const auto blueprints = [&](Rewards::Rarity rarity) {
        const std::vector<int32_t> modules = Rewards::ModulesOnOffer(player, rarity);
        // With every module of that rarity complete or out of reach, 8 blueprints become 80
        // credits.
        if (modules.empty()) {
            return LogicReward{RewardType::Credits, reward.RewardAmount * kCreditsPerBlueprint};
        }
        LogicRandom rng = player.NewRandom();
        return LogicReward{RewardType::Module, reward.RewardAmount,
                           &tables.m_lstModuleData[Chance::OneOf(modules, rng)]};
    };
    switch (reward.RewardType) {
        case RewardType::CZArtifactSmall: return artifact(ArtifactKind::Small);
        case RewardType::CZArtifactRegular: return artifact(ArtifactKind::Large);
        case RewardType::CZTurretSmall: return artifact(ArtifactKind::SmallTurret);
        case RewardType::CZTurretRegular: return artifact(ArtifactKind::LargeTurret);
        case RewardType::CZShipXP: return artifact(ArtifactKind::ShipXP);
        case RewardType::CommonModuleBP: return blueprints(Rewards::Rarity::Common);
        case RewardType::RareModuleBP: return blueprints(Rewards::Rarity::Rare);
        // A reward that is already concrete comes back unchanged, so Grant can safely pass a
        // research reward through here a second time.
        default: return reward;
    }
}

void UnlockZone(Player& player, const LogicReward& reward) {
    // The reward counts zones from 1 and the record from 0, so an amount of 3 sets zone 2. The
    // maximum keeps a late reward from moving the player back.
    player.Record.CurrentZone = std::max(player.Record.CurrentZone, reward.RewardAmount - 1);
    player.Changed |= PlayerSaveFields::Misc_Infrequent;
    if (reward.RewardDataRef) {
        player.AddBlueprints(reward.RewardDataRef->DataIndex(), 1);
    }
}

void Grant(Player& player, const LogicReward& promised, int32_t shipForXP) {
    // Needed for track rewards, which come straight from the tables and may still name the current
    // zone.
    const LogicReward reward = MakeConcrete(player, promised);
    const int32_t amount = reward.RewardAmount;
    const int32_t row = reward.RewardDataRef ? reward.RewardDataRef->DataIndex() : kNoDataRef;
    switch (reward.RewardType) {
        case RewardType::ZoneUnlock: UnlockZone(player, reward); break;
        case RewardType::Credits: player.AddCredits(amount); break;
        case RewardType::Crystals: player.AddCrystals(amount); break;
        case RewardType::Artifact: Rewards::OpenArtifact(player, LogicDataTables::Instance->m_lstArtifacts[row]); break;
        // The ship may be one that the client named, so one the player does not own is refused.
        // The other kinds of reward ignore it.
        case RewardType::ShipXP: player.AddShipXP(OrRefuse(player.FindShip(shipForXP)), amount); break;
        case RewardType::Battleship: player.AddShip(row); break;
        case RewardType::Module: player.AddBlueprints(row, amount); break;
        default: throw Refusal();
    }
}

LogicReward ResearchRewardNumber(Player& player, int32_t number) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    const std::vector<int32_t>& lessons = tables.Globals.TutorialModuleAwards;
    // The first rewards are the fixed ones of the tutorial, and the cycle begins after them. With
    // 4 lessons, number 15 is step (15 - 4) % 10 = 1, a small turret artifact.
    if (number < std::ssize(lessons)) {
        return {RewardType::Module, tables.Globals.TutorialModuleAwardAmounts.at(number),
                &tables.m_lstModuleData[lessons[number]]};
    }
    const ResearchStep& step = kResearchCycle[(number - lessons.size()) % kResearchCycle.size()];
    // Made concrete when it is chosen, so the zone and the module are settled before the player
    // collects it. In zone 3 the step of 300 credits is worth 900.
    return MakeConcrete(player, {step.Type, step.Amount * player.Zone()});
}

} // namespace

std::vector<int32_t> Rewards::ModulesOnOffer(const Player& player, Rarity rarity) {
    std::vector<int32_t> modules;
    for (const LogicModuleData& row : LogicDataTables::Instance->m_lstModuleData) {
        const auto* owned = player.FindModule(row.DataIndex());
        // A module not yet owned counts as incomplete. The last entry is the blueprint count at
        // which no more are needed.
        const bool isComplete = owned && owned->BlueprintsCollected >= row.UnlockBlueprints.back();
        if (!row.Hide && !isComplete && row.Zone <= player.Zone() && row.Rarity == static_cast<int32_t>(rarity)) {
            modules.push_back(row.DataIndex());
        }
    }
    return modules;
}

void Rewards::OpenArtifact(Player& player, const LogicArtifactData& artifact) {
    auto contents = std::make_unique<Contents>();
    contents->ArtifactDataIdx = artifact.DataIndex();
    contents->Credits = artifact.CRReward;
    contents->Crystals = artifact.IsLarge ? kCrystalsInLargeArtifact : 0;

    LogicRandom rng = player.NewRandom();
    // The extra adds both a module and a blueprint, so that even an artifact with no rare share of
    // its own can give one.
    const int32_t extraRare = Chance::Happens(artifact.ExtraRarePt, rng) ? 1 : 0;
    ShareBlueprints(player, *contents, Rarity::Common, artifact.UniqueCommon, artifact.Common);
    ShareBlueprints(player, *contents, Rarity::Rare, artifact.UniqueRare + extraRare, artifact.Rare + extraRare);
    if (artifact.IsTurret) {
        AddTurretAndBoost(player, *contents, artifact);
    }
    if (artifact.IsShipXP) {
        ShareShipXP(player, *contents, artifact);
    }

    // Only now are the credits final, since blueprints and turrets that found no room have added
    // theirs to the contents.
    player.AddCredits(contents->Credits);
    player.AddCrystals(contents->Crystals);
    // Must come last, because the contents are gone from here once moved.
    player.Announcements.push_back(std::move(contents));
}

void Rewards::ChooseNextResearchReward(Player& player) {
    // The count goes up with each choice and is kept in the fields withheld from the client.
    // Naming TechManager below is enough to save it, as the store receives the whole record.
    const LogicReward reward = ResearchRewardNumber(player, player.Record.ServerFields->NextZoneRPRewardIdx++);
    LogicRewardSaveDataT& record = AppendRecord(player.Record.TechManager->NextRPRewards);
    record.RewardType = static_cast<int32_t>(reward.RewardType);
    record.RewardAmt = reward.RewardAmount;
    record.RewardDataRef = reward.RewardDataRef ? reward.RewardDataRef->DataIndex() : kNoDataRef;
    player.Changed |= PlayerSaveFields::TechManager;
}

void Rewards::CollectResearchReward(Player& player, const LogicMessageCollectRPReward&) {
    LogicTechManagerSaveDataT& research = *player.Record.TechManager;
    const int32_t price = LogicDataTables::Instance->Globals.RPCapacity;
    // The price is the full capacity, so only a full bar can be exchanged.
    RefuseUnless(research.Rp >= price);
    player.AddResearchPoints(-price);

    // Copied out before the erase, which destroys the record it was read from.
    const auto reward = FromRecord<LogicReward>(*ElementOrRefuse(research.NextRPRewards, 0));
    research.NextRPRewards.erase(research.NextRPRewards.begin());
    Grant(player, reward, player.SelectedShip().ShipDataIndex);
    // Chosen after the grant, so a zone just opened or a module just completed already counts. It
    // also refills the place that the erase left in the list.
    ChooseNextResearchReward(player);
}

void Rewards::CollectTrackReward(Player& player, const LogicMessageCollectZoneProgressionReward& request) {
    const auto& step = OrRefuse(LogicDataTables::Instance->m_lstZoneProgression.Find(request.ZoneProgressionIdx));
    // Steps are claimed strictly one after another: after step 4 only step 5 is accepted, so none
    // can be skipped or paid twice.
    RefuseUnless(request.ZoneProgressionIdx == player.Record.InfluenceRewardClaimed + 1 &&
                 player.Influence() >= step.InfluenceAmount);
    player.Record.InfluenceRewardClaimed = request.ZoneProgressionIdx;
    player.Changed |= PlayerSaveFields::Misc_Infrequent;
    Grant(player, step.Reward, request.ReferencedShipIdx);
}
