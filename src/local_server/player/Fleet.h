#pragma once

class LogicMessageInstallModuleOnSlot;
class LogicMessagePickBattleship;
class LogicMessageUpgradeBattleship;
class LogicMessageUpgradeModule;
class Player;

/// Choosing, fitting and upgrading ships and modules. An upgrade needs enough blueprints or experience collected in
/// all, and spends only credits.
namespace Fleet {

void PickShip(Player& player, const LogicMessagePickBattleship& request);
void UpgradeShip(Player& player, const LogicMessageUpgradeBattleship& request);
/// A module that sits in another slot of the ship changes places with this slot's.
void InstallModule(Player& player, const LogicMessageInstallModuleOnSlot& request);
void UpgradeModule(Player& player, const LogicMessageUpgradeModule& request);

} // namespace Fleet
