#pragma once

// Ways to the local player's turrets. Requests name a stored turret by its place in the list, which any update may
// change.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LogicOwnedTurretInfo;

using TurretRef = std::shared_ptr<const LogicOwnedTurretInfo>;

const std::vector<TurretRef>& StoredTurrets();
/// Null when there is no such place.
TurretRef StoredTurret(int inventoryIdx);
/// The weak turret for an empty slot, and null when the player has no such slot.
TurretRef InstalledTurret(int shipDataIdx, int slotIdx);
/// The installed turret for an inventory index of -1, and otherwise the stored one.
TurretRef FindTurret(int inventoryIdx, int shipDataIdx, int slotIdx);

/// Where a turret from before an update is stored now. Turrets have no ids, so it is known by its values.
std::optional<int> FindStoredAgain(const LogicOwnedTurretInfo& turret, int formerIdx);

std::string TurretIconPath(const LogicOwnedTurretInfo& turret);
/// Such as "3 / 10".
std::string FusionLevelDisplay(const LogicOwnedTurretInfo& turret);
/// At the top level, where no fusion can take it further.
bool IsFullyFused(const LogicOwnedTurretInfo& turret);
/// The text key of its fire type, to which "_POPUP" or "_DESCR" may be added. Empty for an unknown type.
std::string FireTypeKey(const LogicOwnedTurretInfo& turret);

/// Asks the player, and sends the request if the turret is still in storage by then.
void ConfirmTurretInstall(int inventoryIdx, int shipDataIdx, int slotIdx, const std::function<void()>& onConfirmed);
