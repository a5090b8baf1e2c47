/*
 * Carries out a player's requests to choose, fit and upgrade ships and modules. Each function
 * looks up what the request names among the things the player owns, makes its checks before it
 * writes to the record, and then marks the part it wrote in Player::Changed.
 */
#include "local_server/player/Fleet.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/EquipmentMessages.h"
#include "local_server/Refusal.h"
#include "local_server/player/Player.h"

void Fleet::PickShip(Player& player, const LogicMessagePickBattleship& request) {
    player.Record.ShipManager->LastShipUsedDataIdx = OrRefuse(player.FindShip(request.ShipDataIdx)).ShipDataIndex;
    player.Changed |= Player::kWholeFleet;
}

void Fleet::UpgradeShip(Player& player, const LogicMessageUpgradeBattleship& request) {
    ShipRecord& ship = OrRefuse(player.FindShip(request.ShipDataIdx));
    const LogicBattleshipData& row = LogicDataTables::Instance->m_lstBattleshipData[ship.ShipDataIndex];
    const int32_t next = ship.UpgradeLevel + 1;
    // Levels count from 0, so with 5 levels the highest is 4. The level is checked first, as there
    // is no threshold to read beyond it.
    RefuseUnless(next < row.NumLevels() && ship.ShipXP >= row.UnlockXP.at(next));
    // Paying can still be refused, so it comes before the level goes up.
    player.PayCredits(row.UnlockPrices.at(next));
    ship.UpgradeLevel = next;
    player.Changed |= PlayerSaveFields::ShipManager_MiscFields;
}

void Fleet::InstallModule(Player& player, const LogicMessageInstallModuleOnSlot& request) {
    std::vector<int32_t>& installed = OrRefuse(player.FindShip(request.ShipIdx)).InstalledModules;
    int32_t& slot = ElementOrRefuse(installed, request.SlotIdx);
    RefuseUnless(player.FindModule(request.ModuleIdx) != nullptr);
    // Keeps a module in one slot of the ship at most. With modules 4, 7 and 2 installed, putting 2
    // into slot 0 gives 2, 7 and 4.
    if (const auto other = std::ranges::find(installed, request.ModuleIdx); other != installed.end()) {
        *other = slot;
    }
    slot = request.ModuleIdx;
    player.Changed |= PlayerSaveFields::ShipManager_InstalledModules;
}

void Fleet::UpgradeModule(Player& player, const LogicMessageUpgradeModule& request) {
    LogicModuleStatusSaveDataT& module = OrRefuse(player.FindModule(request.ModuleIndex));
    const LogicModuleData& row = LogicDataTables::Instance->m_lstModuleData[module.Key];
    const int32_t next = module.UpgradeLevelUnlocked + 1;
    RefuseUnless(next < row.NumLevels() && module.BlueprintsCollected >= row.UnlockBlueprints.at(next));
    player.PayCredits(row.CreditsCost.at(next));
    module.UpgradeLevelUnlocked = next;
    player.Changed |= PlayerSaveFields::TechManager;
}
