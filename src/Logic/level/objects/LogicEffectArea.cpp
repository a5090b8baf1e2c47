/*
 * Simulates a circular area that damages ships, changes how they move or fire, launches fighters
 * or soaks up damage, as its data row says. A new area gets its position and timers from
 * InitializeAtPosition, a saved one from LoadFromFB. Each tick it first follows the ship it is
 * attached to and waits out its start delay. After that it gathers the IDs of the ships in reach
 * at intervals and acts on that list every tick. The remaining lifetime is also the strength of an
 * area shield, because absorbed damage is paid for in ticks.
 */
#include "Logic/level/objects/LogicEffectArea.h"

#include <string>

#include <fmt/format.h>

#include "Logic/data/simulation/LogicEffectAreaData.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/combat/LogicWeapon.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

using CustomEffect = LogicEffectAreaData::CustomEffect;

/// The strength of a disabling area is a time in milliseconds.
int32_t DisableTicks(int32_t strength) {
    // A strength of ten times MillisecondsPerTick disables for 10 ticks.
    return LogicMath::Div(strength, LogicTime::MillisecondsPerTick);
}

// A fighter may lack either weapon, so the action runs zero, one or two times.
template <class Action>
void ForEachWeapon(LogicFighter& fighter, Action action) {
    if (fighter.PrimaryWeapon) {
        action(*fighter.PrimaryWeapon);
    }
    if (fighter.SecondaryWeapon) {
        action(*fighter.SecondaryWeapon);
    }
}

} // namespace

// The area is not yet in the scene: the caller may still attach it and then has to hand it to the
// level. The ship needs its ObjectID by now, because the ID is copied here.
std::shared_ptr<LogicEffectArea> LogicEffectArea::CreateForShip(const LogicEffectAreaData& data,
                                                                const LogicBattleship& ship, int32_t upgradeLevel,
                                                                LogicVector2 pos, int32_t distanceFromShip) {
    auto area = std::make_shared<LogicEffectArea>(data, ship.TeamID, upgradeLevel);
    area->InitializeAtPosition(pos, ship.OwnerPlayerId, distanceFromShip);
    area->LaunchingShipID = ship.ObjectID;
    return area;
}

// The row is kept by reference, so it has to outlive the area.
LogicEffectArea::LogicEffectArea(const LogicEffectAreaData& data, int32_t teamId, int32_t upgradeLevel)
    : LogicGameObject(kKind, &data, teamId), UpgradeLevel(upgradeLevel), m_effectData(data) {}

void LogicEffectArea::InitializeAtPosition(LogicVector2 pos, int64_t ownerPlayerId, int32_t distanceFromShip) {
    OwnerPlayerId = ownerPlayerId;
    m_position = pos;
    m_lifetimeTicksRemaining = m_effectData.LifetimeTicks.at(UpgradeLevel);
    // Zero makes both timers run out on the first active tick, so the area gathers its targets and
    // spawns at once instead of after a full period.
    m_updateAffectedObjectsTicksRemaining = 0;
    m_spawnTicksRemaining = 0;
    // The full delay is kept beside the running counter, so the share of the delay that has passed
    // can still be worked out later.
    TotalInitializeTicks = m_effectData.GetInitializeTimeInTicks(distanceFromShip);
    m_initializeTicksRemaining = TotalInitializeTicks;
}

void LogicEffectArea::AttachTo(const LogicShipBase& toAttach, LogicVector2 attachOffset) {
    AttachOffset = attachOffset;
    // Only the ID is kept, so the area does not hold on to the ship and has to look it up every
    // tick. The position itself does not change until the next Tick.
    AttachedToObjectId = toAttach.ObjectID;
}

void LogicEffectArea::OnAddedToSector(LogicSector& sector) {
    sector.AddEffectArea(*this);
    // Shields are also listed with the level. OnRemovedFromSector undoes both entries, and the two
    // methods have to stay mirror images or the level's list would fall out of step.
    if (IsAreaShield()) {
        m_level->AddAreaShield(*this);
    }
}

void LogicEffectArea::OnRemovedFromSector(LogicSector& sector) {
    sector.RemoveEffectArea(*this);
    if (IsAreaShield()) {
        m_level->RemoveAreaShield(*this);
    }
}

void LogicEffectArea::Tick() {
    // Following comes before the delay check, so an area that is still waiting already moves with
    // its ship. Once the ship is gone the area ends at once, without acting a last time.
    if (AttachedToObjectId != kNoObjectId && !FollowAttachedShip()) {
        DestroyObject();
        return;
    }
    // Lifetime, gathering and spawning all stand still during the delay. The tick that brings the
    // counter to 0 still returns here, so with a delay of 5 the area first acts on its sixth tick.
    if (m_initializeTicksRemaining > 0) {
        --m_initializeTicksRemaining;
        return;
    }
    // A period of 0 switches off damage and custom effects altogether, and the area then only
    // spawns or shields.
    if (m_effectData.UpdateAffectedObjectsPeriodTicks > 0) {
        TickEffects();
    }
    if (m_effectData.ShipSpawned) {
        TickSpawning();
    }
    // The lifetime is counted after the effects, so an area with a lifetime of 3 acts on three
    // ticks and is destroyed at the end of the third.
    if (--m_lifetimeTicksRemaining <= 0) {
        DestroyObject();
    }
}

// Returns false when the ID belongs to neither a battleship nor a fighter any more. The offset is
// in ship coordinates, so the area swings round as the ship turns.
bool LogicEffectArea::FollowAttachedShip() {
    const LogicShipBase* ship = m_level->GetBattleshipByObjectId(AttachedToObjectId);
    if (!ship) {
        ship = m_level->GetFighterByObjectId(AttachedToObjectId);
    }
    if (ship) {
        SetPositionAndRefreshSector(ship->TransformVectorToShipCoords(AttachOffset));
    }
    return ship != nullptr;
}

void LogicEffectArea::TickEffects() {
    // With a period of 5 the list is renewed on active ticks 1, 6, 11 and so on, while the effect
    // is applied on every tick. A ship that leaves the circle therefore stays affected until the
    // next renewal, and one that enters has to wait for it.
    if (--m_updateAffectedObjectsTicksRemaining <= 0) {
        m_updateAffectedObjectsTicksRemaining = m_effectData.UpdateAffectedObjectsPeriodTicks;
        UpdateAffectedObjects();
    }
    Tick_ApplyEffectToAffectedObjects();
}

void LogicEffectArea::TickSpawning() {
    if (--m_spawnTicksRemaining > 0) {
        return;
    }
    // With a period of 20, fighters appear on active ticks 1, 21, 41 and so on. A period of 1 or
    // less spawns one every tick.
    m_spawnTicksRemaining = m_effectData.ShipSpawnPeriodTicks;
    LogicRandom rng = m_level->CreateNewRandom();
    // The angle must be drawn before the distance, since another order would give other places
    // from the same generator. The distance is not weighted by area, so fighters gather more
    // thickly near the centre.
    const int32_t angle = rng.Next(360);
    const int32_t distance = rng.Next(m_effectData.Radius);
    m_level->SpawnFighter(*m_effectData.ShipSpawned, m_position + LogicMath::VectorFromPolarCoords(angle, distance), 0,
                          OwnerPlayerId, TeamID, UpgradeLevel, kNoObjectId, 0);
}

void LogicEffectArea::UpdateAffectedObjects() {
    AffectedObjects.clear();
    const int32_t radiusSquared = m_effectData.Radius * m_effectData.Radius;
    const auto gather = [this, radiusSquared](const LogicSector& sector) { GatherFromSector(sector, radiusSquared); };
    // A radius of 0 does not mean an empty circle but the whole sector that the area lies in.
    // GatherFromSector then skips the distance test.
    if (radiusSquared == 0) {
        gather(*m_sector);
    } else {
        m_level->IterateThroughNearbySectors(*m_sector, m_effectData.Radius, gather);
    }
}

void LogicEffectArea::GatherFromSector(const LogicSector& sector, int32_t radiusSquared) {
    const auto gather = [this, radiusSquared](const auto& ships) {
        for (const auto* ship : ships) {
            const bool hostile = LogicCombatManager::CheckCombatHostility(*this, *ship);
            // One of the two flags decides for each ship: an enemy is taken only with TargetEnemy,
            // any other ship only with TargetFriendly. An area may have both.
            const bool wanted = hostile ? m_effectData.TargetEnemy : m_effectData.TargetFriendly;
            if (wanted && (radiusSquared == 0 || ship->IsInsideCircle(m_position, radiusSquared))) {
                AffectedObjects.push_back(ship->ObjectID);
            }
        }
    };
    // Fighters go on the list before battleships. The order counts, because ApplyDamage hands its
    // remainder from one entry to the next.
    if (m_effectData.TargetsFighters) {
        gather(sector.SortedFighters);
    }
    if (m_effectData.TargetsBS) {
        gather(sector.SortedBattleships);
    }
}

void LogicEffectArea::Tick_ApplyEffectToAffectedObjects() {
    const int32_t damageFP = m_effectData.DamagePerTickFP.at(UpgradeLevel);
    const int32_t strength = m_effectData.CustomEffectStrength.at(UpgradeLevel);
    for (const int32_t id : AffectedObjects) {
        // The list can be several ticks old, so an object may be gone by now, and the damage below
        // is guarded against that.
        LogicGameObject* object = m_level->GetGameObjectById(id);
        // The test is for nonzero and not for positive, so a negative amount in the row is passed
        // on as well.
        if (object && damageFP != 0) {
            ApplyDamage(*object, damageFP);
        }
        if (auto* fighter = ObjectCast<LogicFighter>(object)) {
            ApplyCustomEffect(*fighter, strength);
        } else if (auto* ship = ObjectCast<LogicBattleship>(object)) {
            ApplyCustomEffect(*ship, strength);
        }
    }
}

void LogicEffectArea::ApplyDamage(LogicGameObject& object, int32_t damageFP) {
    // There is one remainder for the whole area, so the fraction that one ship is spared goes to the next.
    int32_t dueFP = m_damageRemainderFP + damageFP;
    // The factor applies only to objects that ask for reduced area damage, as battleships do, and
    // it also scales the remainder carried in. A factor of 50 turns 300 into 150.
    if (m_effectData.DamageFactorVsBS != 100 && object.ApplyReducedAOEDamage()) {
        dueFP = dueFP * m_effectData.DamageFactorVsBS / 100;
    }
    // At four tenths of a point per tick, a single target gets 0, 0 and then 1, with two tenths
    // carried on. Without the remainder it would never be hurt at all.
    m_damageRemainderFP = dueFP % LogicMath::kOneFP;
    object.ApplyDamageAtPosition(object.GetPosition(), dueFP / LogicMath::kOneFP, this, DamageType::AOE, 0);
}

// Effects reach a battleship turret by turret, so a large ship that is only partly covered keeps
// the rest of its turrets unaffected. Boost and decay are given for one gathering period and
// handed out again on each tick that the ship is on the list.
void LogicEffectArea::ApplyCustomEffect(LogicBattleship& ship, int32_t strength) const {
    const int32_t ticks = m_effectData.UpdateAffectedObjectsPeriodTicks;
    const auto forEachTurretInRange = [&](auto action) {
        ship.CallFunctionOnTurretsInRange(m_position, m_effectData.Radius, action);
    };
    switch (m_effectData.CustomEffectType) {
        case CustomEffect::Disable:
            // The ship itself is disabled as soon as it is on the list, even if no turret is in
            // range.
            ship.DisableForTicks(DisableTicks(strength));
            forEachTurretInRange([=](LogicTurret& turret) { turret.DisableForTicks(DisableTicks(strength)); });
            break;
        case CustomEffect::DecreaseFiringTime:
            forEachTurretInRange([=](LogicTurret& turret) { turret.SetBoost(strength, ticks); });
            break;
        // For a battleship this slows only the turrets' fire and leaves its movement alone, unlike
        // the fighter version below.
        case CustomEffect::Slowdown:
            forEachTurretInRange([=](LogicTurret& turret) { turret.SetDecay(strength, ticks); });
            break;
        // These do nothing to a battleship here. They are spelled out instead of using a default,
        // so that a compiler can warn when a new effect is not handled.
        case CustomEffect::None:
        case CustomEffect::PullToCenter:
        case CustomEffect::AreaShield:
        case CustomEffect::Decay: break;
    }
}

void LogicEffectArea::ApplyCustomEffect(LogicFighter& fighter, int32_t strength) const {
    const int32_t ticks = m_effectData.UpdateAffectedObjectsPeriodTicks;
    switch (m_effectData.CustomEffectType) {
        case CustomEffect::Disable: fighter.DisableForTicks(DisableTicks(strength)); break;
        // Only the area's ID and a time are handed over. The strength is not used here, because
        // CalculateEffectMoveVectorThisTick reads it from the row.
        case CustomEffect::PullToCenter: fighter.GetMovementComponent().AddMovementEffect(ObjectID, ticks); break;
        case CustomEffect::DecreaseFiringTime:
            ForEachWeapon(fighter, [=](LogicWeapon& weapon) { weapon.SetBoost(strength, ticks); });
            break;
        case CustomEffect::Slowdown:
            fighter.GetMovementComponent().GetScript().SetSlowdown(strength, ticks);
            // A slowdown takes in the decay below: it slows the fighter and also weakens its
            // weapons with the same strength and time. Decay alone leaves the movement as it is.
            [[fallthrough]];
        case CustomEffect::Decay:
            ForEachWeapon(fighter, [=](LogicWeapon& weapon) { weapon.SetDecay(strength, ticks); });
            break;
        case CustomEffect::None:
        case CustomEffect::AreaShield: break;
    }
}

LogicVector2 LogicEffectArea::CalculateEffectMoveVectorThisTick(const LogicGameObject& owner) const {
    LogicVector2 pull = m_position - owner.GetPosition();
    // The square wraps for an area that was placed far off the map.
    if (m_effectData.CustomEffectType != CustomEffect::PullToCenter || pull.GetLengthSquared() < 0 ||
        !pull.Normalize()) {
        // Zero means no pull: the area has another effect, or there is no usable direction from
        // the object to the centre.
        return LogicVector2::Zero;
    }
    // After normalizing, the vector no longer depends on the distance, so an object at the rim is
    // pulled as hard as one near the centre.
    pull.MultiplyByScalarFP(m_effectData.CustomEffectStrength.at(UpgradeLevel));
    return pull;
}

bool LogicEffectArea::IsAreaShield() const {
    return m_effectData.CustomEffectType == CustomEffect::AreaShield;
}

bool LogicEffectArea::IsPointInside(LogicVector2 point) const {
    // A point exactly on the rim is outside, so a radius of 0 contains nothing. This differs from
    // gathering, where 0 stands for the whole sector.
    return LogicVector2::DistanceSquared(m_position, point) < m_effectData.Radius * m_effectData.Radius;
}

// Pays for damage with lifetime and reports in damageRemainder what the shield could not stop.
void LogicEffectArea::ApplyDamageToAreaShield(int32_t damageAmount, int32_t& damageRemainder) {
    // A shield can be used up and still be in the scene until its next Tick removes it. Until then
    // it lets everything through.
    if (m_lifetimeTicksRemaining <= 0) {
        damageRemainder = damageAmount;
        return;
    }
    const int32_t costPer100FP = m_effectData.AreaShieldLifetimeReductionFPPer100Damage.at(UpgradeLevel);
    // If 100 damage costs two ticks, a hit of 150 costs three. The fraction of a tick left by
    // earlier hits is added, and the new fraction is kept in m_customparam, so many small hits
    // cost as much as one large one.
    const int32_t costFP = m_customparam + damageAmount * costPer100FP / 100;
    const int32_t costTicks = costFP / LogicMath::kOneFP;
    m_customparam = costFP % LogicMath::kOneFP;

    if (m_lifetimeTicksRemaining < costTicks) {
        // The share of the cost that cannot be paid is the share of the damage that gets through.
        // With 4 ticks left and a cost of 10, six tenths are unpaid, so about 120 of 200 damage
        // passes. The divisor cannot be 0 here, because it is greater than a positive lifetime.
        const int32_t unpaidShareFP =
            LogicMath::Div((costTicks - m_lifetimeTicksRemaining) * LogicMath::kOneFP, costTicks);
        damageRemainder = unpaidShareFP * damageAmount / LogicMath::kOneFP;
        m_lifetimeTicksRemaining = 0;
    } else {
        damageRemainder = 0;
        m_lifetimeTicksRemaining -= costTicks;
    }
    if (Listener) {
        Listener->OnAreaShieldAbsorbedDamage();
    }
}

void LogicEffectArea::CalculateChecksum(int32_t& h, int32_t orderInList) const {
    LogicGameObject::CalculateChecksum(h, orderInList);
    h += m_effectData.DataIndex() + m_lifetimeTicksRemaining + m_updateAffectedObjectsTicksRemaining;
    // Only the length of the target list is counted, so two lists of the same length with
    // different ships add the same amount.
    h += m_spawnTicksRemaining + static_cast<int32_t>(AffectedObjects.size());
    // The primes tell the fields apart, so equal and opposite changes in two weighted fields do
    // not cancel out.
    h += m_initializeTicksRemaining * LogicMath::Primes[2];
    h += LaunchingShipID * LogicMath::Primes[3];
    h += TotalInitializeTicks * LogicMath::Primes[5];
    h += UpgradeLevel;
    h += m_customparam * LogicMath::Primes[6];
    h += AttachedToObjectId * LogicMath::Primes[8];
    h += AttachOffset.x * LogicMath::Primes[9] + AttachOffset.y * LogicMath::Primes[10];
    h += m_damageRemainderFP;
}

// Names each value that CalculateChecksum adds, with the area's ID in the label, so that a
// difference can be traced to one field of one area.
void LogicEffectArea::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const {
    LogicGameObject::CalculateChecksumDebugInfo(h, orderInList);
    const std::string prefix = fmt::format("LEA_{}", ObjectID);
    h.addParam(prefix + "_didx", m_effectData.DataIndex());
    h.addParam(prefix + "_ltr", m_lifetimeTicksRemaining);
    h.addParam(prefix + "_utr", m_updateAffectedObjectsTicksRemaining);
    h.addParam(prefix + "_aoc", static_cast<int32_t>(AffectedObjects.size()));
    h.addParam(prefix + "_itrm", m_initializeTicksRemaining);
    h.addParam(prefix + "_strm", m_spawnTicksRemaining);
    h.addParam(prefix + "_lshipid", LaunchingShipID);
    h.addParam(prefix + "_tit", TotalInitializeTicks);
    h.addParam(prefix + "_ulvl", UpgradeLevel);
    h.addParam(prefix + "_cprm", m_customparam);
    h.addParam(prefix + "_attch", AttachedToObjectId);
    h.addParam(prefix + "_attach_x", AttachOffset.x);
    h.addParam(prefix + "_attach_y", AttachOffset.y);
    h.addParam(prefix + "_drmdfp", m_damageRemainderFP);
}

flatbuffers::Offset<LogicEffectAreaSaveData> LogicEffectArea::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    // The vector and the base table have to be finished before the builder below is opened,
    // because FlatBuffers does not allow them to be written inside an open table.
    const auto affectedObjects = fbb.CreateVector(AffectedObjects);
    const auto base = LogicGameObject::SaveToFB(fbb);
    LogicEffectAreaSaveDataBuilder record(fbb);
    record.add_AffectedObjects(affectedObjects);
    record.add_Baseclass(base);
    record.add_DataIdx(m_effectData.DataIndex());
    record.add_InitializeTicksRemaining(m_initializeTicksRemaining);
    record.add_LifetimeTicksRemaining(m_lifetimeTicksRemaining);
    record.add_UpdateTicksRemaining(m_updateAffectedObjectsTicksRemaining);
    record.add_OwnerplayerId(OwnerPlayerId);
    record.add_SpawnTicksRemaining(m_spawnTicksRemaining);
    record.add_LaunchingShipId(LaunchingShipID);
    record.add_TotalInitTicks(TotalInitializeTicks);
    record.add_UpgradeLevel(UpgradeLevel);
    record.add_CustomParam(m_customparam);
    record.add_AttachedTo(AttachedToObjectId);
    record.add_AttachX(AttachOffset.x);
    record.add_AttachY(AttachOffset.y);
    record.add_DamageRemainderFP(m_damageRemainderFP);
    return record.Finish();
}

// The data row is not set here, since it is a reference bound in the constructor. The caller has
// to pick the row by the record's DataIdx before creating the area.
void LogicEffectArea::LoadFromFB(const LogicEffectAreaSaveData& record) {
    LogicGameObject::LoadFromFB(Required(record.Baseclass(), "Baseclass"));
    UpgradeLevel = record.UpgradeLevel();
    // The level is used as an index into the row's lists on later ticks, so it is checked before
    // the area can run. The base and the level are already overwritten when this throws, so the
    // object should not be used afterwards.
    if (UpgradeLevel < 0 || UpgradeLevel >= m_effectData.NumLevels()) {
        throw SaveRecordError("Save record has an effect area of an unknown upgrade level");
    }
    OwnerPlayerId = record.OwnerplayerId();
    m_initializeTicksRemaining = record.InitializeTicksRemaining();
    m_lifetimeTicksRemaining = record.LifetimeTicksRemaining();
    m_updateAffectedObjectsTicksRemaining = record.UpdateTicksRemaining();
    m_spawnTicksRemaining = record.SpawnTicksRemaining();
    // The targets are restored rather than gathered anew, so the loaded area acts on the same
    // ships as the saved one until its timer next runs out.
    AffectedObjects = LoadVector(record.AffectedObjects());
    LaunchingShipID = record.LaunchingShipId();
    TotalInitializeTicks = record.TotalInitTicks();
    m_customparam = record.CustomParam();
    AttachedToObjectId = record.AttachedTo();
    AttachOffset = {record.AttachX(), record.AttachY()};
    // Without the saved remainder, the next whole point of damage could fall on a different tick
    // than in the battle that was saved.
    m_damageRemainderFP = record.DamageRemainderFP();
}
