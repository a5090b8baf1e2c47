/*
 * Runs a small ship of the level through launch, fight and destruction, with most of its settings
 * read from its data row. While the launch timer counts down, a tick stops before the weapons and,
 * for structures, before the drain and the hydrogen. When the hit points are gone, OnPreDestroy
 * first tries a restoration through the owner's battleship, and only if that fails leaves a death
 * effect and tells the level's custom behavior. A fighter gets its parts in one of two ways: the
 * constructor builds them from the row, or LoadFromFB fills in a bare fighter from a saved record.
 */
#include "Logic/level/objects/LogicFighter.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

LogicFighter::LogicFighter(const LogicFighterData* data, bool addComponents, int32_t teamId, int32_t upgradeLevel)
    : LogicShipBase(kKind, data, teamId, upgradeLevel), m_cachedFighterData(data) {
    InitializeShip(addComponents);
    // A bare fighter may have a null row, so nothing below may run for it. LoadFromFB creates its
    // weapons and movement component instead.
    if (!addComponents) {
        return;
    }
    CreateMovementComponent(data->MoveScript);
    PrimaryWeapon = CreateWeapon(data->PrimaryWeapon, true);
    SecondaryWeapon = CreateWeapon(data->SecondaryWeapon, false);
    if (data->IsStructure() && data->LifetimeTicks > 0) {
        // Spreads the full hit points over the lifetime as a fixed-point loss per tick. With 500
        // hit points and 1000 ticks the loss is half of kOneFP, so one point goes every second
        // tick.
        m_hitpointReductionperTickFP = LogicMath::Div(MaxHP() * LogicMath::kOneFP, data->LifetimeTicks);
        m_hydroBoostTicksRemaining = data->HydroBoostTicks;
    }
}

void LogicFighter::InitializeShip(bool addComponents) {
    // MaxHP() and the box both need the row, which a fighter made for loading may not have yet.
    if (addComponents) {
        m_hitPoints = MaxHP();
        m_OBB = {};
        m_OBB.Extents = m_cachedFighterData->OBB;
    }
}

std::unique_ptr<LogicWeapon> LogicFighter::CreateWeapon(const LogicWeaponData* data, bool isPrimary) {
    return data ? std::make_unique<LogicWeapon>(*this, *data, false, isPrimary) : nullptr;
}

void LogicFighter::SetData(int32_t dataIndex) {
    // Both pointers must name the same row: this class reads the typed one, while the base class
    // takes the data index for its checksum from m_data.
    m_cachedFighterData = &LogicDataTables::Instance->m_lstFighterData[dataIndex];
    m_data = m_cachedFighterData;
}

void LogicFighter::SetInitialPosition(LogicVector2 pos, LogicLevel& lvl, int32_t initialTargetOverride) {
    // Sets the position without refreshing the sector. The movement component must already exist,
    // because its script is used right away.
    m_position = pos;
    m_movementComponent->GetScript().SetInitialPosition(pos, lvl, initialTargetOverride);
}

int32_t LogicFighter::MaxHP() const {
    // Without an override the upgrade level is the index into MaxHealth, and at() throws if the
    // row has no entry for that level.
    return m_overrideMaxHP > 0 ? m_overrideMaxHP : m_cachedFighterData->MaxHealth.at(ShipUpgradeLevel);
}

void LogicFighter::SetOverrideMaxHPAndFillhealth(int32_t overrideMaxHP) {
    // Expects a value above 0: MaxHP() ignores anything else, yet the hit points would still take
    // it.
    m_overrideMaxHP = overrideMaxHP;
    m_hitPoints = overrideMaxHP;
}

void LogicFighter::Tick() {
    LogicShipBase::Tick();
    if (LaunchTimerTicks > 0) {
        // The tick that brings the timer to 0 still returns below. A timer of 3 therefore holds
        // the weapons back for three ticks, and they first run in the fourth.
        if (--LaunchTimerTicks == 0 && Listener) {
            Listener->OnLaunchCompleted();
        }
        return;
    }
    ForEachWeapon([](LogicWeapon& weapon) { weapon.Tick(); });
    if (m_cachedFighterData->IsStructure()) {
        TickStructure();
    }
}

void LogicFighter::TickStructure() {
    // Collects fractions of a hit point until a whole one is due. At 0.4 of kOneFP per tick the
    // counter reaches 1.2 in the third tick, takes one hit point and keeps 0.2, so rounding loses
    // nothing over time. A structure without a lifetime has a rate of 0 and never drains here.
    m_hitReductionCounterFP += m_hitpointReductionperTickFP;
    if (m_hitReductionCounterFP >= LogicMath::kOneFP) {
        SetHP(m_hitPoints - m_hitReductionCounterFP / LogicMath::kOneFP);
        m_hitReductionCounterFP %= LogicMath::kOneFP;
    }
    // The countdown moves only for rows that yield hydrogen. Starting from 5, it reaches 0 in the
    // fifth tick, and the reset makes the next yield come five ticks later.
    if (m_cachedFighterData->HydroAmtFP > 0 && --m_hydroBoostTicksRemaining <= 0) {
        m_hydroBoostTicksRemaining = m_cachedFighterData->HydroBoostTicks;
        ProduceHydrogen();
    }
}

void LogicFighter::ProduceHydrogen() {
    LogicBattleship* ship = GetOwnerBattleship();
    // With no battleship for the owner this yield is lost, and the listener hears nothing. The
    // countdown has already been reset by then.
    if (!ship) {
        return;
    }
    ship->AddHydrogenFP(m_cachedFighterData->HydroAmtFP);
    if (Listener) {
        Listener->OnHydroProduced(m_cachedFighterData->HydroAmtFP);
    }
}

bool LogicFighter::OnPreDestroy() {
    // Must come first: a restored fighter lives on, so it may neither leave a death effect nor be
    // reported as destroyed.
    if (TryRestore()) {
        return false;
    }
    if (m_cachedFighterData->DeathSpawnFx) {
        SpawnDeathEffect();
    }
    if (m_level->CustomBehavior) {
        m_level->CustomBehavior->OnFighterDestroyed(*this);
    }
    return true;
}

bool LogicFighter::TryRestore() {
    // A fighter can be restored once in its life, and a structure not at all.
    if (m_alreadyRestored || m_cachedFighterData->IsStructure()) {
        return false;
    }
    const LogicBattleship* ship = GetOwnerBattleship();
    LogicVector2 position;
    int32_t healthPercent = 0;
    // On success the battleship fills in both the position and the health percentage, which are
    // used below.
    if (!ship || !ship->GetFighterRestorationPosition(position, healthPercent, ObjectID)) {
        return false;
    }
    // The division rounds down, so a small fighter could come back with nothing: 1 percent of 50
    // hit points gives 0, which is raised to 1. With 250 hit points and 30 percent it returns with
    // 75.
    Revive(std::max(1, MaxHP() * healthPercent / 100));
    TeleportTo(position);
    m_alreadyRestored = true;
    return true;
}

void LogicFighter::SpawnDeathEffect() {
    auto area = std::make_shared<LogicEffectArea>(*m_cachedFighterData->DeathSpawnFx, TeamID, ShipUpgradeLevel);
    // The area is placed before it joins the level. It takes the fighter's team, upgrade level and
    // owner, and the distance of 0 means that no travel from a ship lengthens its warm-up.
    area->InitializeAtPosition(m_position, OwnerPlayerId, 0);
    m_level->AddObjectToScene(std::move(area));
}

void LogicFighter::TeleportTo(LogicVector2 teleportPos) {
    // The listener is told before the move, while the fighter's position is still the old one.
    if (Listener) {
        Listener->OnStartingTeleport(teleportPos);
    }
    // Projectiles in the scene and those still pending are held apart, so both have to be dealt
    // with. Otherwise a shot aimed at the old place could follow the fighter to the new one.
    m_level->IterateThroughAllProjectiles([this](LogicProjectile& projectile) {
        if (projectile.SingleTargetObjectID == ObjectID) {
            projectile.Expire();
        }
    });
    m_level->RemovePendingProjectilesForSingleTarget(ObjectID);
    SetPositionAndRefreshSector(teleportPos);
}

LogicBattleship* LogicFighter::GetOwnerBattleship() const {
    return m_level->GetShipForPlayer(OwnerPlayerId);
}

LogicGameObject* LogicFighter::GetCurrentAttackTargetInRange() const {
    // Null means there is no primary weapon, or whatever its first target slot gives when it holds
    // nothing.
    return PrimaryWeapon ? PrimaryWeapon->TargetComponent().GetTarget(0) : nullptr;
}

void LogicFighter::OnTargetsChanged() {
    LogicShipBase::OnTargetsChanged();
    ForEachWeapon([](LogicWeapon& weapon) { weapon.OnTargetsChanged(); });
}

void LogicFighter::OnAddedToSector(LogicSector& sector) {
    sector.AddFighter(*this);
}

void LogicFighter::OnRemovedFromSector(LogicSector& sector) {
    sector.RemoveFighter(*this);
}

bool LogicFighter::ApplyReducedAOEDamage() const {
    return m_cachedFighterData->ReduceAOEDamage;
}

bool LogicFighter::IsStealthObject() const {
    return m_cachedFighterData->IsStealth;
}

LogicVector2 LogicFighter::GetFiringPositionLocal(int32_t turretIndex) const {
    const std::vector<LogicVector2>& positions = m_cachedFighterData->TurretPos;
    // A row without turrets fires from the fighter's own origin, whatever index is asked for. With
    // turrets, at() throws on an index beyond the list.
    return positions.empty() ? LogicVector2::Zero : positions.at(turretIndex);
}

int32_t LogicFighter::GetNumProjectileLaunchPositions() const {
    return static_cast<int32_t>(m_cachedFighterData->TurretPos.size());
}

int32_t LogicFighter::GetCachedAngleToTarget(int32_t targetID) const {
    return m_movementComponent->GetCachedAngleToFirstTarget(targetID);
}

void LogicFighter::UpdateOBB(LogicVector2 pos, int32_t angleFP) {
    if (HasBox()) {
        m_OBB.SetPositionAndHeadingAngle(pos, angleFP);
    }
}

LogicVector2 LogicFighter::GetAttackPosition(LogicVector2 attackerCurrentPos) const {
    if (HasBox()) {
        return m_OBB.ClosestPointTo(attackerCurrentPos);
    }
    const int32_t radius = m_cachedFighterData->BoundingCircleRadius;
    if (radius <= 0) {
        return m_position;
    }
    LogicVector2 toAttacker = attackerCurrentPos - m_position;
    toAttacker.ForceWithinWorldBounds(m_level ? m_level->LevelID : 0);
    // An attacker exactly on the centre gives no direction to go in, so the centre itself is the
    // answer.
    if (toAttacker.NormalizeAnyLength() == 0) {
        return m_position;
    }
    // Goes from the centre towards the attacker as far as the bounding circle's edge. For a
    // fighter at (0, 0) with radius 50 and an attacker at (300, 400), the point is (30, 40).
    toAttacker.MultiplyByScalarFP(radius);
    return m_position + toAttacker;
}

bool LogicFighter::IsInsideCircle(LogicVector2 center, int32_t radiusSquared) const {
    if (HasBox()) {
        return radiusSquared >= LogicVector2::DistanceSquared(center, m_OBB.ClosestPointTo(center));
    }
    if (LogicVector2::DistanceSquared(m_position, center) < 0) {
        return false; // Too far to measure, and so beyond any radius.
    }
    const int32_t distance = LogicVector2::Distance(m_position, center);
    // Measures to the edge of the bounding circle, and must not go below 0. At distance 10 with a
    // bounding radius of 50, the raw gap of -40 would square to 1600 and miss a circle of radius
    // 30, whose square is 900, although the two overlap.
    const int32_t gap = std::max(0, distance - m_cachedFighterData->BoundingCircleRadius);
    return radiusSquared >= gap * gap;
}

void LogicFighter::CalculateChecksum(int32_t& h, int32_t orderInList) const {
    LogicShipBase::CalculateChecksum(h, orderInList);
    ForEachWeapon([&h](const LogicWeapon& weapon) { weapon.CalculateChecksum(h); });
    // State added here should also go into the debug version below, which records the same values
    // by name. client_TotalLauchTicks is saved but stays out of both.
    h += LaunchTimerTicks * ObjectID;
    m_OBB.CalculateChecksum(h);
    h += m_alreadyRestored ? LogicMath::Primes[8] : 0;
    h += m_overrideMaxHP + m_hitpointReductionperTickFP + m_hitReductionCounterFP + m_hydroBoostTicksRemaining;
}

void LogicFighter::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const {
    LogicShipBase::CalculateChecksumDebugInfo(h, orderInList);
    ForEachWeapon([&h](const LogicWeapon& weapon) { weapon.CalculateChecksumDebugInfo(h); });
    const std::string prefix = fmt::format("FT_{}", ObjectID);
    h.addParam(prefix + "_lnch", LaunchTimerTicks);
    m_OBB.CalculateChecksumDebugInfo(h, ObjectID);
    h.addParams(prefix, {{"restored", m_alreadyRestored}, {"omaxhp", m_overrideMaxHP}});
    h.addParams(fmt::format("DRN_{}", ObjectID), {{"_hrpt", m_hitpointReductionperTickFP},
                                                  {"_hrcfp", m_hitReductionCounterFP},
                                                  {"_hbtr", m_hydroBoostTicksRemaining}});
}

flatbuffers::Offset<LogicFighterSaveData> LogicFighter::SaveToFB(flatbuffers::FlatBufferBuilder& builder) const {
    // FlatBuffers can't nest tables while one is being built, so every part is written before the
    // record's builder starts.
    const auto primaryWeapon = SaveOptional(builder, PrimaryWeapon);
    const auto secondaryWeapon = SaveOptional(builder, SecondaryWeapon);
    const auto movement = m_movementComponent->SaveToFB(builder);
    const auto bounds = m_OBB.SaveToFB(builder);
    const auto base = LogicShipBase::SaveToFB(builder);
    LogicFighterSaveDataBuilder record(builder);
    record.add_Baseclass(base);
    record.add_MovementComponent(movement);
    record.add_LaunchTimerTicks(LaunchTimerTicks);
    record.add_TotalLaunchTicks(client_TotalLauchTicks);
    record.add_Bounds(bounds);
    record.add_PrimaryWeapon(primaryWeapon);
    record.add_SecondaryWeapon(secondaryWeapon);
    record.add_AlreadyRestored(m_alreadyRestored);
    record.add_OverrideMaxHP(m_overrideMaxHP);
    record.add_HpReductionPerTickFP(m_hitpointReductionperTickFP);
    record.add_HpReductionCounterFP(m_hitReductionCounterFP);
    record.add_HydroBoostTicksRemaining(m_hydroBoostTicksRemaining);
    return record.Finish();
}

void LogicFighter::LoadFromFB(const LogicFighterSaveData& sd) {
    LogicShipBase::LoadFromFB(Required(sd.Baseclass(), "Baseclass"));
    PrimaryWeapon = LoadWeapon(sd.PrimaryWeapon(), true);
    SecondaryWeapon = LoadWeapon(sd.SecondaryWeapon(), false);
    // The row must be set by now, as it names the script. The component has to exist before its
    // own state can be loaded into it.
    CreateMovementComponent(m_cachedFighterData->MoveScript);
    m_movementComponent->LoadFromFB(Required(sd.MovementComponent(), "MovementComponent"));
    LaunchTimerTicks = sd.LaunchTimerTicks();
    client_TotalLauchTicks = sd.TotalLaunchTicks();
    m_OBB.LoadFromFB(Required(sd.Bounds(), "Bounds"));
    m_alreadyRestored = sd.AlreadyRestored();
    m_overrideMaxHP = sd.OverrideMaxHP();
    // The drain rate comes from the record, because the constructor returned before working it out
    // for a bare fighter.
    m_hitpointReductionperTickFP = sd.HpReductionPerTickFP();
    m_hitReductionCounterFP = sd.HpReductionCounterFP();
    m_hydroBoostTicksRemaining = sd.HydroBoostTicksRemaining();
}

std::unique_ptr<LogicWeapon> LogicFighter::LoadWeapon(const LogicWeaponSaveData* sd, bool isPrimary) {
    if (!sd) {
        return nullptr;
    }
    // The weapon's row comes from its record and not from the fighter's row. A missing record
    // leaves the slot empty.
    const LogicWeaponData& data = LogicDataTables::Instance->m_lstWeaponDatas[sd->TypeDataIndex()];
    auto weapon = std::make_unique<LogicWeapon>(*this, data, true, isPrimary);
    weapon->LoadFromFB(*sd);
    return weapon;
}
