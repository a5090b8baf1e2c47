#pragma once

#include <cstdint>

#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"

class LogicRandom;
class LogicTurretBoostData;

/// How turrets are made and improved. A turret's primary stat is its damage; better and more often fused turrets have
/// more secondary stats, and each fusion improves all of them by a random percentage.
namespace TurretWorkshop {

inline constexpr int32_t kMaxFusions = 10;

/// The quality counts from 0.
LogicOwnedTurretInfo Create(int32_t quality, LogicRandom& rng);
LogicMessageTurretUpgradeInfo Fuse(LogicOwnedTurretInfo& turret, LogicRandom& rng);
/// Refuses a boost that could do nothing for this turret.
void Boost(LogicOwnedTurretInfo& turret, const LogicTurretBoostData& boost, LogicRandom& rng);

} // namespace TurretWorkshop
