/*
 * Runs a battleship within the simulation. Each tick advances the shared ship state first, then
 * the passive ability, hydrogen, modules, turrets and finally the bot, if there is one. Incoming
 * damage is reduced for a moving ship, then taken from the shield, and what is left goes to the
 * ship base. Hydrogen, sector lookup and damage reduction read the movement script, so a ship
 * needs its movement component before it ticks. That component comes from the constructor when
 * components are asked for, and from LoadFromFB otherwise.
 */
#include "Logic/level/objects/LogicBattleship.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/ai/LogicAIHandler.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/modes/LevelBehaviorRespawn.h"
#include "Logic/math/LogicMath.h"

namespace {

/// How far ahead of a moving ship, and behind it, a sector still counts as its own.
constexpr int32_t kHalfLength = 800;

} // namespace

LogicBattleship::LogicBattleship(const LogicBattleshipData* data, bool addComponents, int32_t teamID,
                                 int32_t upgradeLevel)
    : LogicShipBase(kKind, data, teamID, upgradeLevel) {
    InitializeShip(addComponents);
    // A ship waiting for LoadFromFB may have a null row, so everything below that reads the data
    // has to stay behind this return.
    if (!addComponents) {
        return;
    }
    CreateMovement();
    if (!data->TriangleBounds.empty()) {
        m_TriangleBounds.emplace(data->TriangleBounds);
    }
    InitializePassiveAbility();
}

LogicBattleship::~LogicBattleship() = default;

void LogicBattleship::InitializeShip(bool addComponents) {
    if (addComponents) {
        m_hitPoints = MaxHP();
    }
}

void LogicBattleship::CreateMovement() {
    CreateMovementComponent(LogicMovementScriptBattleship::MOVE_TYPE);
    // The script belongs to the movement component and this pointer only borrows it, so it must be
    // fetched again whenever the component is created anew. The cast holds because the component
    // was just created with this script's MOVE_TYPE.
    m_moveScript = static_cast<LogicMovementScriptBattleship*>(&m_movementComponent->GetScript());
}

const LogicBattleshipData* LogicBattleship::GetBattleshipData() const {
    return static_cast<const LogicBattleshipData*>(m_data);
}

void LogicBattleship::SetData(int32_t dataIndex) {
    m_data = &LogicDataTables::Instance->GetShipByIndex(dataIndex);
}

int32_t LogicBattleship::MaxHP() const {
    return GetBattleshipData()->MaxHealth.at(ShipUpgradeLevel);
}

void LogicBattleship::Tick() {
    LogicShipBase::Tick();
    if (m_respawnInvincibilityTicks > 0) {
        --m_respawnInvincibilityTicks;
    }
    TickPassiveAbility();
    ProduceHydrogen();
    for (const auto& module : EquippedModules) {
        module->Tick();
    }
    if (AbilityModule) {
        AbilityModule->Tick();
    }
    for (const auto& turret : Turrets) {
        turret->Tick();
    }
    if (AIHandler) {
        AIHandler->Tick();
    }
}

void LogicBattleship::_ApplyDamage(int32_t damage, const LogicGameObject* damageDealer, DamageType dmgType,
                                   int32_t ticksToDisableFor) {
    // The tick is noted before the damage is worked out, so a hit that the shield takes whole
    // still restarts the shield's regeneration delay.
    m_lastDamageToShieldTick = m_level->CurrentTick;
    // The reduction comes before the shield, so it spares the shield too. With a 25 percent
    // reduction and 100 shield points, a hit of 200 becomes 150 and 50 reaches the hull. If
    // nothing is left, the base is not called and the disable time of the hit is not passed on
    // either.
    const int32_t hullDamage = AbsorbDamageWithShield(ReduceDamageWhileMoving(damage));
    if (hullDamage > 0) {
        LogicShipBase::_ApplyDamage(hullDamage, damageDealer, dmgType, ticksToDisableFor);
    }
}

void LogicBattleship::SetRespawnInvincibility(int32_t ticks) {
    // A new grant never shortens a running one: with 40 ticks left, asking for 20 keeps 40.
    m_respawnInvincibilityTicks = std::max(ticks, m_respawnInvincibilityTicks);
}

void LogicBattleship::OnObjectDestroyed() {
    // The claim is dropped before the respawn behaviour gets the ship, so that code already sees
    // it without a nav point.
    ClaimedNavPointID = kNoObjectId;
    if (m_level->RespawnBehavior) {
        m_level->RespawnBehavior->OnBattleshipDestroyed(*this, *m_level);
    }
    LogicShipBase::OnObjectDestroyed();
}

void LogicBattleship::OnAddedToSector(LogicSector& sector) {
    sector.AddBattleship(*this);
}

void LogicBattleship::OnRemovedFromSector(LogicSector& sector) {
    sector.RemoveBattleship(*this);
}

void LogicBattleship::GetSectors(const LogicSector*& front, const LogicSector*& back) const {
    const LogicHexGridMap& map = m_level->HexGrid;
    if (!m_moveScript->IsMovingToNewDestination()) {
        front = map.GetSectorAtPosition(m_position);
        back = nullptr;
        return;
    }
    // The nose lies along positive y in ship coordinates, so the two samples are 1600 units apart
    // along the hull.
    front = map.GetSectorAtPosition(TransformVectorToShipCoords({0, kHalfLength}));
    back = map.GetSectorAtPosition(TransformVectorToShipCoords({0, -kHalfLength}));
    if (back == front) {
        back = nullptr;
    }
}

void LogicBattleship::UpdateBounds(LogicVector2 pos, int32_t angleFP) {
    if (m_TriangleBounds) {
        m_TriangleBounds->SetPositionAndHeadingAngle(pos, angleFP);
    }
}

LogicVector2 LogicBattleship::GetAttackPosition(LogicVector2 attackerCurrentPos) const {
    return m_TriangleBounds ? m_TriangleBounds->ClosestPointTo(attackerCurrentPos) : m_position;
}

// A ship without a hull is never inside, although GetAttackPosition still offers its centre. Both
// sides are squared, which avoids a root, and a hull that just touches the rim counts as inside.
bool LogicBattleship::IsInsideCircle(LogicVector2 center, int32_t radiusSquared) const {
    return m_TriangleBounds &&
           LogicVector2::DistanceSquared(m_TriangleBounds->ClosestPointTo(center), center) <= radiusSquared;
}

LogicVector2 LogicBattleship::GetFiringPositionLocal(int32_t turretIndex) const {
    return GetBattleshipData()->GetTurretPos(turretIndex);
}

LogicVector2 LogicBattleship::GetFiringPositionWorld(int32_t turretIndex) const {
    return TransformVectorToShipCoords(GetFiringPositionLocal(turretIndex));
}

bool LogicBattleship::IsTurretInRange(int32_t turretIndex, LogicVector2 effectPos, int32_t effectRange) const {
    // The square wraps for an area that was placed far off the map.
    const int32_t distanceSq = LogicVector2::DistanceSquared(GetFiringPositionWorld(turretIndex), effectPos);
    // The circle only has to touch the turret's own radius: with a range of 250, a turret 350 away
    // is hit and one 351 away is not. The sign test comes first so that Sqrt gets no negative
    // number.
    return distanceSq >= 0 && effectRange >= LogicMath::Sqrt(distanceSq) - TURRET_RADIUS;
}

void LogicBattleship::ProduceHydrogen() {
    int32_t productionFP =
        AIHandler ? m_level->BaseHydroRegenPerTickFpForBots() : m_level->BaseHydroRegenPerTickFpForPlayers();
    if (m_ticksForHydroBoostRemaining > 0) {
        --m_ticksForHydroBoostRemaining;
        // Multiplying before dividing keeps the fraction: a modifier of one and a half times
        // kOneFP turns 200 into 300.
        productionFP = productionFP * m_hydroBoostModifierFP / LogicMath::kOneFP;
    }
    // A teleporting ship gains nothing, but its boost has already been counted down above and so
    // runs out all the same.
    if (!m_moveScript->IsTeleporting()) {
        AddHydrogenFP(productionFP);
    }
}

void LogicBattleship::AddHydrogenFP(int32_t amountFP) {
    // The cap applies only at the top. A store left negative by DeductHydrogen stays negative
    // until production has paid it back.
    m_storedHydroFP = std::min(m_storedHydroFP + amountFP, m_level->MaxHydroFp());
}

bool LogicBattleship::HasEnoughHydrogen(int32_t amount) const {
    // The price is scaled up rather than the store scaled down, so no fraction of the store is
    // lost in the comparison.
    return m_storedHydroFP >= amount * LogicMath::kOneFP;
}

void LogicBattleship::DeductHydrogen(int32_t amount) {
    m_storedHydroFP -= amount * LogicMath::kOneFP;
}

void LogicBattleship::CountHydrogenUsed(int32_t amount) {
    if (LogicLevelParticipant* participant = m_level->FindParticipant(OwnerPlayerId)) {
        participant->TotalHydroUsed += amount;
    }
}

LogicModule& LogicBattleship::EquipModule(const LogicModuleData& data, int32_t upgradeLevel) {
    // The slot is the size before the module is added, so the first module gets slot 0. The
    // returned reference points to the module itself and stays good when the vector grows.
    const auto slot = static_cast<uint8_t>(EquippedModules.size());
    return *EquippedModules.emplace_back(LogicModule::CreateModule(data, *this, slot, upgradeLevel));
}

void LogicBattleship::EquipDefaultTurrets() {
    const LogicTurretValues stats = LogicTurretValues::CreateDefaultWeakTurret();
    // Only the missing positions are filled: with two turrets on a row of five positions, indexes
    // 2, 3 and 4 are added. A turret's index is also its position in the row, so turrets must be
    // added in order.
    while (Turrets.size() < GetBattleshipData()->TurretPos.size()) {
        const auto turretIndex = static_cast<int32_t>(Turrets.size());
        Turrets.push_back(std::make_unique<LogicTurret>(stats, false, *this, turretIndex));
    }
}

// Searches the equipped modules only, not AbilityModule. If a module is carried twice, the one in
// the lower slot is found, and its cooldown is the one that IsModuleOnCooldown reports.
const LogicModule* LogicBattleship::FindModule(int32_t moduleID) const {
    for (const auto& module : EquippedModules) {
        if (module->GetData().DataIndex() == moduleID) {
            return module.get();
        }
    }
    return nullptr;
}

bool LogicBattleship::HasModule(int32_t moduleID) const {
    return FindModule(moduleID) != nullptr;
}

bool LogicBattleship::IsModuleOnCooldown(int32_t moduleID) const {
    const LogicModule* module = FindModule(moduleID);
    return module && module->IsOnCooldown();
}
