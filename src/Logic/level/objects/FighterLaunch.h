#pragma once

#include <cstdint>

#include "Logic/math/LogicVector2.h"

class LogicBattleship;
class LogicFighter;
class LogicGameObject;
class LogicLevel;
class LogicModuleData;

/// Puts the fighters of a module row into the level for one side. The row must name a fighter.
class FighterLaunch {
public:
    /// Fighters that belong to nobody.
    FighterLaunch(const LogicModuleData& module, LogicLevel& level) : m_module(module), m_level(level) {}
    FighterLaunch(const LogicModuleData& module, const LogicBattleship& ship, int32_t upgradeLevel);

    /// In the pattern that the row asks for: a group for each enemy, out of the ship, or one formation.
    void Launch(const LogicBattleship& ship, LogicVector2 targetPos) const;

    /// Around the position, turned towards what the fighters will attack first.
    void LaunchFormation(LogicVector2 targetPos) const;

    /// Whether Launch would have to turn a formation towards something too far away to take a direction to.
    bool IsTooFarToAim(const LogicBattleship& ship, LogicVector2 targetPos) const;

private:
    void LaunchGroupPerEnemy(const LogicBattleship& ship, LogicVector2 targetPos) const;
    void LaunchFromShip(const LogicBattleship& ship) const;
    void SpawnGroup(LogicVector2 center, const LogicGameObject* facing, int32_t initialTargetID) const;
    LogicFighter& Spawn(LogicVector2 position, int32_t angle, int32_t initialTargetID) const;
    const LogicGameObject* FindFormationTarget(LogicVector2 targetPos) const;
    bool LaunchesFromShip() const;

    const LogicModuleData& m_module;
    LogicLevel& m_level;
    int64_t m_ownerPlayerId = 0;
    int32_t m_teamID = 0;
    int32_t m_upgradeLevel = 0;
};
