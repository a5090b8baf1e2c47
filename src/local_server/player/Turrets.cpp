/*
 * Moves turrets between a player's storage and the slots of ships, and applies names, boosts and
 * fusions to them. Both places hold owning pointers to records, and OwnedTurret finds a turret in
 * either one. Boosts and fusions convert the record to a game object, let TurretWorkshop change
 * that, and write it back. A turret taken from storage leaves a null pointer, and the gaps are
 * closed only once positions and references are no longer needed.
 */
#include "local_server/player/Turrets.h"

#include <algorithm>
#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/inventory/LogicTurretBoost.h"
#include "local_server/Refusal.h"
#include "local_server/player/Player.h"
#include "local_server/player/Profile.h"
#include "local_server/player/TurretWorkshop.h"

namespace {

using TurretPlace = std::unique_ptr<TurretRecord>;

// Given as the storage position, it means that the turret sits in a ship's slot.
constexpr int32_t kOnShip = -1;
constexpr PlayerSaveFields kTurretFields =
    PlayerSaveFields::TurretManager | PlayerSaveFields::ShipManager_InstalledTurrets;

std::vector<TurretPlace>& StorageOf(Player& player) {
    return player.Record.TurretManager->OwnedTurrets;
}

// An empty ship slot holds a placeholder turret, not a null pointer, so slots can be dereferenced
// without a check.
TurretPlace EmptySlot() {
    return ToRecord<TurretRecord>(*LogicOwnedTurretInfo::CreateDefaultWeakTurret());
}

TurretPlace& SlotOf(Player& player, int32_t shipIdx, int32_t slot) {
    std::vector<TurretPlace>& slots = OrRefuse(player.FindShip(shipIdx)).InstalledTurrets;
    // The record may list fewer slots than the ship's data has turret positions; the rest are
    // filled with placeholders before the requested one is looked up.
    while (slots.size() < LogicDataTables::Instance->m_lstBattleshipData[shipIdx].TurretPos.size()) {
        slots.push_back(EmptySlot());
    }
    return ElementOrRefuse(slots, slot);
}

TurretPlace& OwnedTurret(Player& player, int32_t storageIdx, int32_t shipIdx, int32_t slot) {
    TurretPlace& turret =
        storageIdx == kOnShip ? SlotOf(player, shipIdx, slot) : ElementOrRefuse(StorageOf(player), storageIdx);
    // Keeps placeholders from being removed, renamed, boosted or fused as if they were turrets.
    RefuseUnless(!Turrets::IsEmptySlot(*turret));
    return turret;
}

/// Leaves holes, so that the positions of the others hold until all are taken.
void ConsumeMaterials(Player& player, const LogicMessageUpgradeTurret& request, const std::vector<int32_t>& qualities) {
    RefuseUnless(request.FusionTurretsIndices.size() == qualities.size());
    for (size_t i = 0; i < qualities.size(); ++i) {
        const int32_t index = request.FusionTurretsIndices[i];
        TurretPlace& material = ElementOrRefuse(StorageOf(player), index);
        // A turret named twice is a null pointer the second time, and so is refused. The turret
        // being fused cannot be its own material; if it is on a ship, its index is -1 and matches
        // none. A requirement of 2 accepts a Quality of 1 or more, since Quality counts from 0.
        RefuseUnless(material && index != request.TurretIndexOnPlayerInventory &&
                     material->Quality + 1 >= qualities[i]);
        material.reset();
    }
}

} // namespace

bool Turrets::IsEmptySlot(const TurretRecord& slot) {
    // The missing stats must be ruled out first, because the later tests read them.
    return !slot.Stats || slot.Stats->MaxFiringRange <= 0 ||
           FromRecord<LogicTurretValues>(*slot.Stats).IsDefaultWeakTurret();
}

bool Turrets::AddToStorage(Player& player, const LogicOwnedTurretInfo& turret) {
    // A full storage is reported to the caller before anything changes, and is not a refusal.
    if (StorageOf(player).size() >= kMaxStoredTurrets) {
        return false;
    }
    StorageOf(player).push_back(ToRecord<TurretRecord>(turret));
    player.Record.HasEverBeenAwardedTurrets = true;
    player.Changed |= kTurretFields | PlayerSaveFields::Misc_Infrequent;
    return true;
}

bool Turrets::AddBoost(Player& player, int32_t boostIdx) {
    auto& boosts = player.Record.TurretManager->OwnedTurretBoosts;
    if (boosts.size() >= kMaxStoredBoosts) {
        return false;
    }
    AppendRecord(boosts).DataIdx = boostIdx;
    player.Changed |= PlayerSaveFields::TurretManager;
    return true;
}

void Turrets::Install(Player& player, const LogicMessageInstallTurretOnSlot& request) {
    TurretPlace& slot = SlotOf(player, request.ShipIdx, request.TurretSlotIdx);
    RefuseUnless(IsEmptySlot(*slot));
    slot = std::move(ElementOrRefuse(StorageOf(player), request.TurretInventoryIdx));
    // Closes the gap left by the move, so later turrets shift down: installing the second of three
    // makes the third the second. The slot belongs to the ship's list, so its reference is
    // unaffected.
    std::erase(StorageOf(player), nullptr);
    player.Changed |= kTurretFields;
}

void Turrets::Remove(Player& player, const LogicMessageRemoveTurretFromSlot& request) {
    TurretPlace& slot = OwnedTurret(player, kOnShip, request.ShipDataIdx, request.TurretSlotIdx);
    // Checked before the player pays for the unbinding.
    RefuseUnless(StorageOf(player).size() < kMaxStoredTurrets, "TID_SERVER_STORAGE_FULL");
    player.PayCredits(slot->UnbindPrice);
    // The placeholder takes the slot in the same step, and the turret goes to the end of the
    // storage, so that no other position changes.
    StorageOf(player).push_back(std::exchange(slot, EmptySlot()));
    player.Changed |= kTurretFields;
}

void Turrets::Rename(Player& player, const LogicMessageSetCustomTurretName& request) {
    TurretRecord& turret =
        *OwnedTurret(player, request.TurretIndexInInventory, request.ShipDataIdx, request.TurretIndexOnPlayerShip);
    RefuseUnless(Profile::IsFitName(request.CustomName, LogicDataTables::Instance->Globals.MaxTurretNameLength),
                 "TID_SERVER_BAD_NAME");
    turret.CustomName = request.CustomName;
    player.Changed |= kTurretFields;
}

void Turrets::ApplyBoost(Player& player, const LogicMessageApplyTurretBoost& request) {
    auto& boosts = player.Record.TurretManager->OwnedTurretBoosts;
    const LogicTurretBoost boost(ElementOrRefuse(boosts, request.BoostInventoryIdx)->DataIdx);
    TurretPlace& slot = OwnedTurret(player, kOnShip, request.ShipIdx, request.TurretSlotIdx);
    // The boost works on a copy, so a refusal on the way leaves the recorded turret as it was.
    auto turret = FromRecord<LogicOwnedTurretInfo>(*slot);
    if (std::string reason; !boost.CanBeAppliedOnTurret(&turret, true, reason)) {
        throw Refusal(reason);
    }

    LogicRandom rng = player.NewRandom();
    TurretWorkshop::Boost(turret, boost.GetData(), rng);
    slot = ToRecord<TurretRecord>(turret);
    // The lookup above has already checked this position. The boost is used up only after it has
    // taken effect.
    boosts.erase(boosts.begin() + request.BoostInventoryIdx);
    player.Changed |= kTurretFields;
}

void Turrets::Fuse(Player& player, const LogicMessageUpgradeTurret& request) {
    TurretPlace& place =
        OwnedTurret(player, request.TurretIndexOnPlayerInventory, request.ShipDataIdx, request.ShipSlot);
    auto turret = FromRecord<LogicOwnedTurretInfo>(*place);
    // The sum is the number of fusions done, so a turret with 10 is refused.
    RefuseUnless(turret.FusionLevel + 1 < TurretWorkshop::kMaxFusions, "TID_SERVER_TURRET_AT_MAX");
    // The price is what was set after the previous fusion or at creation, so it is taken before
    // the workshop sets the next one.
    ConsumeMaterials(player, request, turret.NextFusionUpgradeQualityReq);
    player.PayCredits(turret.NextFusionUpgradePrice);

    LogicRandom rng = player.NewRandom();
    player.Announcements.push_back(std::make_unique<LogicMessageTurretUpgradeInfo>(TurretWorkshop::Fuse(turret, rng)));
    place = ToRecord<TurretRecord>(turret);
    // Must follow the write above: closing the gaps moves the stored turrets, and place may refer
    // to one of them.
    std::erase(StorageOf(player), nullptr);
    player.Changed |= kTurretFields;
}
