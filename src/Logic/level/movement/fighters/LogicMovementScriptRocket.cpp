/*
 * Flies a rocket to its tracked object and deals damage there from amounts copied out of the
 * turret, so a shot in flight never reads the turret again. Each tick finds the target by id,
 * aims, flies, and then either detonates or refreshes the bounding box. Detonation goes through
 * SelfDestruct, which deals the direct hit and the area blast before it destroys the owner.
 */
#include "Logic/level/movement/fighters/LogicMovementScriptRocket.h"

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/combat/LogicTurretValues.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/SaveRecordError.h"

void LogicMovementScriptRocket::InitializeFromTurret(const LogicTurretValues& turret, bool critDamage, bool stun,
                                                     bool aoe) {
    m_turretAppearanceIdx = turret.AppearanceIndex();
    // A range of 0 is what switches the blast off in SelfDestruct, so the area damage fields need
    // no reset.
    m_aoeRange = aoe ? turret.AreaDamageRange : 0;
    if (aoe) {
        const DamageAmounts blast = turret.GetAreaDamageAmounts();
        m_aoeDamageToStealthed = blast.Stealthed;
        m_aoeDamageToUnstealthed = blast.Unstealthed;
    }
    // The critical hit is already worked into these amounts, so SelfDestruct must not apply m_crit
    // on top. The area damage above is taken without it.
    const DamageAmounts hit = turret.GetDamageAmounts(critDamage);
    m_damageToStealthed = hit.Stealthed;
    m_damageToUnstealthed = hit.Unstealthed;
    m_crit = critDamage;
    m_stunTicks = stun ? turret.StunDurationTicks : 0;
    m_speedFP = turret.ProjectileSpeed;
}

void LogicMovementScriptRocket::SetInitialPosition(LogicVector2 t, LogicLevel& lvl, int32_t initialTargetOverride) {
    if (const LogicGameObject* target = lvl.GetGameObjectById(initialTargetOverride)) {
        StartTracking(*target, t);
    } else {
        // There is nothing to hit directly, but a rocket with an area range still sets off its
        // blast where it stands.
        SelfDestruct(nullptr);
    }
}

void LogicMovementScriptRocket::MovementTick(LogicVector2 moveFromEffects) {
    // The order matters: while CanMove is false, UpdateLaunch is not called, so the slide does not
    // use up its ticks during the launch preparation.
    if (!CanMove() || UpdateLaunch()) {
        return;
    }
    LogicGameObject* target = GetTrackedObject();
    if (!target) {
        // Bypasses SelfDestruct on purpose of the outcome: a target lost in flight means no blast
        // either.
        m_owner.DestroyObject();
        return;
    }
    if (!AimAt(*target)) {
        // As with a dart, the step goes on and may end in a second hit.
        SelfDestruct(target);
    }
    Fly(m_speedFP, moveFromEffects);
    // Tests the aim point that AimAt stored before the step, measured from the position after it.
    if (Touches(m_moveTarget)) {
        SelfDestruct(target);
    } else {
        UpdateOBB();
    }
}

void LogicMovementScriptRocket::SelfDestruct(LogicGameObject* target) {
    if (target) {
        // Stealth is judged at the moment of impact, not when the shot was fired.
        const int32_t damage = target->IsStealthObject() ? m_damageToStealthed : m_damageToUnstealthed;
        target->ApplyDamageAtPosition(m_owner.GetPosition(), damage, &m_owner,
                                      LogicGameObject::DamageType::DirectWeapon, m_stunTicks);
    }
    if (m_aoeRange > 0) {
        ApplyAreaBlast();
    }
    // Comes last because the hit and the blast both use the owner's position and name it as their
    // source.
    m_owner.DestroyObject();
}

void LogicMovementScriptRocket::ApplyAreaBlast() {
    // The unstealthed amount goes first. Both are plain integers, so a swap would compile
    // unnoticed.
    m_owner.GetLevel()->ApplyAOEDamageToShips(m_owner, m_owner.GetPosition(), m_aoeDamageToUnstealthed,
                                              m_aoeDamageToStealthed, m_aoeRange, 0);
    // Without a listener only the visual effect is dropped; the damage has been dealt by then.
    if (m_owner.Listener) {
        const auto& appearance = LogicDataTables::Instance->m_lstTurretAppearances[m_turretAppearanceIdx];
        m_owner.Listener->PlayEffectWithAOEScale(appearance.AOEImpactFx, m_aoeRange);
    }
}

void LogicMovementScriptRocket::SaveToBuffer(BinaryWriter& writer) const {
    LogicMovementScriptFighterBase::SaveToBuffer(writer);
    // Saving and loading share one field list, so their order cannot drift apart.
    Fields(*this, writer);
}

void LogicMovementScriptRocket::LoadFromBuffer(BinaryReader& reader) {
    LogicMovementScriptFighterBase::LoadFromBuffer(reader);
    Fields(*this, reader);
    // Checked here because ApplyAreaBlast later indexes the table without a test of its own.
    if (!LogicDataTables::Instance->m_lstTurretAppearances.Find(m_turretAppearanceIdx)) {
        throw SaveRecordError("Save record has a rocket of an unknown turret appearance");
    }
}

void LogicMovementScriptRocket::CalculateChecksum(int32_t& h) const {
    LogicMovementScriptFighterBase::CalculateChecksum(h);
    // These four are summed plainly, so a range 5 higher and a stun 5 lower would cancel out. The
    // damage amounts below get different factors, which makes a swap between them show. The
    // appearance index is left out, as it only selects an effect.
    h += m_trackObjectID + m_aoeRange + m_stunTicks + m_speedFP;
    h += m_crit ? LogicMath::Primes[6] : 0;
    h += m_damageToUnstealthed * LogicMath::Primes[3] + m_damageToStealthed;
    h += m_aoeDamageToUnstealthed * LogicMath::Primes[4] + m_aoeDamageToStealthed * LogicMath::Primes[1];
}

void LogicMovementScriptRocket::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const {
    LogicMovementScriptFighterBase::CalculateChecksumDebugInfo(h, objectID);
    h.addParams(fmt::format("FT_{}", objectID), {{"toid", m_trackObjectID},
                                                 {"dmgu", m_damageToUnstealthed},
                                                 {"dmgs", m_damageToStealthed},
                                                 {"admgu", m_aoeDamageToUnstealthed},
                                                 {"admgs", m_aoeDamageToStealthed},
                                                 {"aoe", m_aoeRange},
                                                 {"crt", m_crit},
                                                 {"stun", m_stunTicks},
                                                 {"rspfp", m_speedFP}});
}
