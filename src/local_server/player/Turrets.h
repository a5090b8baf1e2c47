#pragma once

#include <cstddef>
#include <cstdint>

#include "local_server/player/Records.h"

class LogicMessageApplyTurretBoost;
class LogicMessageInstallTurretOnSlot;
class LogicMessageRemoveTurretFromSlot;
class LogicMessageSetCustomTurretName;
class LogicMessageUpgradeTurret;
class LogicOwnedTurretInfo;
class Player;

/// A player's turrets and boosts, in storage and on ships. Requests name stored ones by position, so the storage keeps
/// its order.
namespace Turrets {

/// The whole player must fit one message.
inline constexpr size_t kMaxStoredTurrets = 100;
inline constexpr size_t kMaxStoredBoosts = 100;

bool IsEmptySlot(const TurretRecord& slot);

/// Both return false when there is no room.
bool AddToStorage(Player& player, const LogicOwnedTurretInfo& turret);
bool AddBoost(Player& player, int32_t boostIdx);

void Install(Player& player, const LogicMessageInstallTurretOnSlot& request);
void Remove(Player& player, const LogicMessageRemoveTurretFromSlot& request);
void Rename(Player& player, const LogicMessageSetCustomTurretName& request);
void ApplyBoost(Player& player, const LogicMessageApplyTurretBoost& request);
void Fuse(Player& player, const LogicMessageUpgradeTurret& request);

} // namespace Turrets
