/*
 * Rebuilds the stored turrets and boosts in the record's order.
 */
#include "Logic/player/inventory/LogicTurretManager.h"

#include "Logic/save/FlatBufferHelper.h"

void LogicTurretManager::LoadFromFB(const LogicTurretManagerSaveData& sd) {
    OwnedTurrets.clear();
    for (const LogicOwnedTurretInfoSaveData& turret : Items(sd.OwnedTurrets())) {
        // A turret without stats throws instead of becoming null, unlike a ship's slot.
        OwnedTurrets.push_back(std::make_shared<LogicOwnedTurretInfo>(LoadOne<LogicOwnedTurretInfo>(turret)));
    }
    OwnedBoosts = LoadAll<LogicTurretBoost>(sd.OwnedTurretBoosts());
}
