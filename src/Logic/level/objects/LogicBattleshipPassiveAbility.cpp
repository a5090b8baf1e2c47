// The part of LogicBattleship that runs the passive ability of its row.

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicRandom.h"

namespace {

// This is a place in the fighter table, so moving the rows of that table changes which fighter the
// ability launches.
constexpr int32_t kWaspFighterRow = 0;

// An empty list is what marks a row without a shield. Code that reads ShieldMaxHP by upgrade level
// has to ask this first.
bool HasShield(const LogicPassiveAbilityData& ability) {
    return !ability.ShieldMaxHP.empty();
}

// The entry of the first level decides for the whole row: if it is 0, no reduction applies at any
// level.
bool ReducesDamageWhileMoving(const LogicPassiveAbilityData& ability) {
    return ability.DamageReductPctWhenMoving.at(0) > 0;
}

} // namespace

const LogicPassiveAbilityData* LogicBattleship::GetPassiveAbility() const {
    return GetBattleshipData()->PassiveAbility;
}

void LogicBattleship::InitializePassiveAbility() {
    const LogicPassiveAbilityData* ability = GetPassiveAbility();
    if (!ability) {
        return;
    }
    // The ship starts with a full shield but has to wait one whole period before the ability first
    // goes off.
    m_abilityTicksUntilPassiveActivation = ability->PeriodTicks;
    if (HasShield(*ability)) {
        m_shieldHPFP = MaxShieldHPFP(*ability);
    }
}

void LogicBattleship::TickPassiveAbility() {
    const LogicPassiveAbilityData* ability = GetPassiveAbility();
    if (!ability) {
        return;
    }
    if (ability->PeriodTicks > 0) {
        TickPassiveAbilityPeriod(*ability);
    }
    if (HasShield(*ability) && IsShieldRegenDelayOver(*ability)) {
        const auto& regenFP = ability->ShieldRegenPerTickFP;
        // A row may have a shield without regeneration, in which case nothing is added. The sum
        // may pass the maximum for a moment, and the next line cuts it back.
        m_shieldHPFP += regenFP.empty() ? 0 : regenFP.at(ShipUpgradeLevel);
        m_shieldHPFP = std::min(m_shieldHPFP, MaxShieldHPFP(*ability));
    }
}

void LogicBattleship::TickPassiveAbilityPeriod(const LogicPassiveAbilityData& abilityData) {
    // The wait for the next activation stands still while the ability is active. With a period of
    // 100 ticks and an active time of 30, activations are 130 ticks apart.
    if (m_abilityTicksToStayActivated > 0) {
        --m_abilityTicksToStayActivated;
        return;
    }
    const int32_t ticksLeft = --m_abilityTicksUntilPassiveActivation;
    if (ticksLeft > 0) {
        // Testing for equality reports the warmup once per period instead of on every remaining
        // tick. A lead time of 0, or one as long as the period, never matches, so no warmup is
        // shown.
        if (ticksLeft == abilityData.ShowFxBeforePeriodTicks && Listener) {
            Listener->SetPassiveAbilityWarmupFxVisible(true);
        }
        return;
    }
    m_abilityTicksUntilPassiveActivation = abilityData.PeriodTicks;
    DoPassiveAbility(abilityData);
    if (Listener) {
        Listener->SetPassiveAbilityWarmupFxVisible(false);
    }
}

void LogicBattleship::DoPassiveAbility(const LogicPassiveAbilityData& abilityData) {
    for (const LogicVector2 offset : abilityData.WaspLaunchOffsets) {
        m_level->SpawnFighter(LogicDataTables::Instance->m_lstFighterData[kWaspFighterRow],
                              TransformVectorToShipCoords(offset), 0, OwnerPlayerId, TeamID, ShipUpgradeLevel,
                              kNoObjectId, 0);
    }
    if (abilityData.PassiveEffect) {
        const LogicVector2 position = TransformVectorToShipCoords(abilityData.PassiveEffectOffset);
        auto area = LogicEffectArea::CreateForShip(*abilityData.PassiveEffect, *this, ShipUpgradeLevel, position, 0);
        // The area is created at the ship's present position and then tied to it with the same
        // offset, so it does not jump when it first follows the ship. This is done before the
        // level takes over the area, because the pointer is moved away there.
        area->AttachTo(*this, abilityData.PassiveEffectOffset);
        m_level->AddObjectToScene(std::move(area));
    }
    // A length of 0 means the ability acts at once and is over, and the next period starts
    // counting on the following tick.
    m_abilityTicksToStayActivated = abilityData.PassiveActivationLengthTicks;
}

int32_t LogicBattleship::MaxShieldHPFP(const LogicPassiveAbilityData& abilityData) const {
    return abilityData.ShieldMaxHP.at(ShipUpgradeLevel) * LogicMath::kOneFP;
}

bool LogicBattleship::IsShieldRegenDelayOver(const LogicPassiveAbilityData& abilityData) const {
    // With a delay of 50 ticks and a last hit at tick 200, the shield starts to refill at tick
    // 250.
    return m_level->CurrentTick - m_lastDamageToShieldTick >= abilityData.ShieldRegenDelayTicks;
}

int32_t LogicBattleship::ReduceDamageWhileMoving(int32_t damage) const {
    const LogicPassiveAbilityData* ability = GetPassiveAbility();
    if (damage > 0 && m_moveScript->IsMovingToNewDestination() && ability && ReducesDamageWhileMoving(*ability)) {
        // The spared part is rounded down, in the attacker's favour: 25 percent of 50 is 12, so 38
        // remains.
        return damage - damage * ability->DamageReductPctWhenMoving.at(ShipUpgradeLevel) / 100;
    }
    return damage;
}

int32_t LogicBattleship::AbsorbDamageWithShield(int32_t damage) {
    if (m_shieldHPFP <= 0) {
        return damage;
    }
    // A negative result is the damage that the shield could not cover. With 30 shield points and a
    // hit of 50 it stands for minus 20, so the shield drops to 0 and 20 is returned. A fraction of
    // a point in that rest is dropped.
    const int32_t shieldLeftFP = m_shieldHPFP - damage * LogicMath::kOneFP;
    m_shieldHPFP = std::max(shieldLeftFP, 0);
    return shieldLeftFP >= 0 ? 0 : -shieldLeftFP / LogicMath::kOneFP;
}

bool LogicBattleship::GetFighterRestorationPosition(LogicVector2& restorationPosition, int32_t& healthRestorePct,
                                                    int32_t randomSeed) const {
    // Both results are cleared first, so a caller that gets false finds zeros and no leftovers.
    restorationPosition = {};
    healthRestorePct = 0;
    const LogicPassiveAbilityData* ability = GetPassiveAbility();
    if (m_abilityTicksToStayActivated <= 0 || !ability || ability->ResurrectHealPointsPct.empty()) {
        return false;
    }
    healthRestorePct = ability->ResurrectHealPointsPct.at(ShipUpgradeLevel);

    const LogicVector2 from = GetBattleshipData()->SpecialArea.at(0);
    const LogicVector2 to = GetBattleshipData()->SpecialArea.at(1);
    // The point depends only on the seed and the ship's state, so asking again with the same seed
    // gives the same place. The x value must be drawn before y, since swapping the two draws would
    // move the point.
    LogicRandom rng(randomSeed);
    const int32_t x = rng.Next(from.x, to.x + 1);
    const int32_t y = rng.Next(from.y, to.y + 1);
    restorationPosition = TransformVectorToShipCoords({x, y});
    return true;
}

bool LogicBattleship::IsPassiveAbilityActive(int32_t& customFillPercentFP) const {
    const LogicPassiveAbilityData* ability = GetPassiveAbility();
    if (!ability) {
        return false;
    }
    // A teleport comes before the other cases, so its progress is shown whatever the ability is. A
    // ship without an ability has already returned and shows none.
    if (m_moveScript->IsTeleporting()) {
        customFillPercentFP = m_moveScript->GetTeleportPctFP();
        return true;
    }
    if (HasShield(*ability)) {
        const bool recharging = IsShieldRegenDelayOver(*ability) && m_shieldHPFP < MaxShieldHPFP(*ability);
        if (recharging) {
            // The shield is in fixed point and the maximum in whole points, so the quotient is a
            // fixed-point share: 50 of 100 points gives half of kOneFP.
            customFillPercentFP = LogicMath::Div(m_shieldHPFP, ability->ShieldMaxHP.at(ShipUpgradeLevel));
        }
        return recharging;
    }
    if (ReducesDamageWhileMoving(*ability)) {
        return m_moveScript->IsMovingToNewDestination();
    }
    return m_abilityTicksToStayActivated > 0;
}
