// The part of LogicBattleship that sums, saves and loads its state.

#include <string>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/ai/LogicAIHandler.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// Shared by the equipped modules and the ability module. The slot comes from the record and not
// from the module's place in the list, and the module must exist before its own state can be
// loaded into it.
std::unique_ptr<LogicModule> LoadModule(const LogicModuleSaveData& record, LogicBattleship& ship) {
    auto module = std::make_unique<LogicModule>(LogicDataTables::Instance->m_lstModuleData[record.DataIdx()], ship,
                                                record.SlotIndex());
    module->LoadFromFB(record);
    return module;
}

} // namespace

// Adds up the state that has to agree between two runs of the same battle. A field that influences
// the simulation belongs here, in the debug listing below, and in both SaveToFB and LoadFromFB.
void LogicBattleship::CalculateChecksum(int32_t& h, int32_t orderInList) const {
    LogicShipBase::CalculateChecksum(h, orderInList);
    if (AIHandler) {
        AIHandler->CalculateChecksum(h);
    }
    for (const auto& module : EquippedModules) {
        module->CalculateChecksum(h);
    }
    if (AbilityModule) {
        AbilityModule->CalculateChecksum(h);
    }
    // These go in without weights, so a change in one that is matched by the opposite change in
    // another leaves the sum as it was.
    h += ClaimedNavPointID + m_storedHydroFP + m_ticksForHydroBoostRemaining + m_hydroBoostModifierFP;
    h += m_overloadActivated ? 1 : 0;
    if (m_TriangleBounds) {
        m_TriangleBounds->CalculateChecksum(h);
    }
    for (size_t i = 0; i < Turrets.size(); ++i) {
        Turrets[i]->CalculateChecksum(h, static_cast<int32_t>(i), ObjectID);
    }
    // Weights keep the counters apart. If one tick moved from the first counter to the second, a
    // plain sum would stay the same, while this one changes by the difference of the two primes.
    h += m_abilityTicksUntilPassiveActivation * LogicMath::Primes[6];
    h += m_abilityTicksToStayActivated * LogicMath::Primes[7];
    h += m_respawnInvincibilityTicks * LogicMath::Primes[3];
    h += m_shieldHPFP + m_lastDamageToShieldTick;
}

// Lists the values behind CalculateChecksum one by one under a name, so that a differing sum can
// be traced to a field. The two ability counters come in the opposite order here.
void LogicBattleship::CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t orderInList) const {
    LogicShipBase::CalculateChecksumDebugInfo(h, orderInList);
    if (AIHandler) {
        AIHandler->CalculateDebugChecksumInfo(h);
    }
    for (const auto& module : EquippedModules) {
        module->CalculateChecksumDebugInfo(h);
    }
    if (AbilityModule) {
        AbilityModule->CalculateChecksumDebugInfo(h);
    }
    // Some labels bring their own underscore and some do not: ship 12 gives CS_12cnp but also
    // CS_12_tfhbr.
    const std::string prefix = fmt::format("CS_{}", ObjectID);
    h.addParam(prefix + "cnp", ClaimedNavPointID);
    h.addParam(prefix + "shfp", m_storedHydroFP);
    h.addParam(prefix + "_tfhbr", m_ticksForHydroBoostRemaining);
    h.addParam(prefix + "_hbmfp", m_hydroBoostModifierFP);
    h.addParam(prefix + "_dact", m_overloadActivated);
    if (m_TriangleBounds) {
        m_TriangleBounds->CalculateChecksumDebugInfo(h, ObjectID);
    }
    for (size_t i = 0; i < Turrets.size(); ++i) {
        Turrets[i]->CalculateChecksumDebugInfo(h, static_cast<int32_t>(i), ObjectID);
    }
    // The two labels are easy to mix up: the first is the time the ability still stays active, the
    // one ending in 2 is the wait for its next activation.
    h.addParam(prefix + "_pabtc", m_abilityTicksToStayActivated);
    h.addParam(prefix + "_pabtc2", m_abilityTicksUntilPassiveActivation);
    h.addParam(prefix + "_rinvtkc", m_respawnInvincibilityTicks);
    h.addParam(prefix + "_m_shieldHPFP", m_shieldHPFP);
    h.addParam(prefix + "m_lastDamageToShieldTick", m_lastDamageToShieldTick);
}

// The ship must already have its movement component, which is saved without a test.
flatbuffers::Offset<LogicBattleshipSaveData> LogicBattleship::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    const auto base = LogicShipBase::SaveToFB(fbb);
    const auto movement = m_movementComponent->SaveToFB(fbb);
    // An offset of 0 leaves the field out of the record, so an empty list takes no space.
    const auto modules = EquippedModules.empty() ? 0 : SaveAll(fbb, EquippedModules);
    const auto abilityModule = SaveOptional(fbb, AbilityModule);
    const auto aiHandler = SaveOptional(fbb, AIHandler);
    const auto turrets = Turrets.empty() ? 0 : SaveAll(fbb, Turrets);
    const auto hull = SaveOptional(fbb, m_TriangleBounds);

    // FlatBuffers cannot build one table inside another, so every child above has to be finished
    // before this builder is opened. A new nested part must be saved above this line and only its
    // offset added below.
    LogicBattleshipSaveDataBuilder record(fbb);
    record.add_Baseclass(base);
    record.add_MovementComponent(movement);
    record.add_EquippedModules(modules);
    record.add_AbilityModule(abilityModule);
    record.add_AiHandler(aiHandler);
    record.add_ClaimedNavPointID(ClaimedNavPointID);
    record.add_StoredHydroFp(m_storedHydroFP);
    record.add_TicksForHydroBoostRemaining(m_ticksForHydroBoostRemaining);
    record.add_HydroBoostModifierFP(m_hydroBoostModifierFP);
    record.add_OverloadActivated(m_overloadActivated);
    record.add_Turrets(turrets);
    record.add_TriangleBounds(hull);
    record.add_AbilityTicksToStayActivated(m_abilityTicksToStayActivated);
    record.add_AbilityTicksUntilActivation(m_abilityTicksUntilPassiveActivation);
    record.add_RespawnInvincibilityTicks(m_respawnInvincibilityTicks);
    record.add_ShieldHPFP(m_shieldHPFP);
    record.add_LastDamageToShieldTick(m_lastDamageToShieldTick);
    return record.Finish();
}

void LogicBattleship::LoadFromFB(const LogicBattleshipSaveData& record) {
    LogicShipBase::LoadFromFB(Required(record.Baseclass(), "Baseclass"));
    // The component has to exist before its state can be loaded, and this also sets m_moveScript.
    // The constructor skips this step for a ship without components.
    CreateMovement();
    m_movementComponent->LoadFromFB(Required(record.MovementComponent(), "MovementComponent"));
    LoadEquipment(record);
    // A handler in the record is what makes the ship a bot's again, and with that it gets the
    // hydrogen rate for bots.
    if (record.AiHandler()) {
        AIHandler = std::make_unique<LogicAIHandler>(*this);
        AIHandler->LoadFromFB(*record.AiHandler());
    }
    if (record.TriangleBounds()) {
        // The hull comes from the record and not from the row, so it returns with its saved state
        // and needs no UpdateBounds call first.
        m_TriangleBounds = LoadOne<LogicTriangleBounds>(*record.TriangleBounds());
    }
    ClaimedNavPointID = record.ClaimedNavPointID();
    m_storedHydroFP = record.StoredHydroFp();
    m_ticksForHydroBoostRemaining = record.TicksForHydroBoostRemaining();
    m_hydroBoostModifierFP = record.HydroBoostModifierFP();
    m_overloadActivated = record.OverloadActivated();
    // The ability's counters and the shield are taken as saved. Running InitializePassiveAbility
    // after this would refill the shield and restart the wait.
    m_abilityTicksToStayActivated = record.AbilityTicksToStayActivated();
    m_abilityTicksUntilPassiveActivation = record.AbilityTicksUntilActivation();
    m_respawnInvincibilityTicks = record.RespawnInvincibilityTicks();
    m_shieldHPFP = record.ShieldHPFP();
    m_lastDamageToShieldTick = record.LastDamageToShieldTick();
}

void LogicBattleship::LoadEquipment(const LogicBattleshipSaveData& record) {
    // The lists are emptied first, so loading replaces the equipment instead of adding to it.
    EquippedModules.clear();
    for (const LogicModuleSaveData& module : Items(record.EquippedModules())) {
        EquippedModules.push_back(LoadModule(module, *this));
    }
    if (record.AbilityModule()) {
        AbilityModule = LoadModule(*record.AbilityModule(), *this);
    }
    Turrets.clear();
    for (const LogicTurretSaveData& turret : Items(record.Turrets())) {
        // The index is not read from the record but follows from the order of the list. SaveToFB
        // writes the turrets in that same order, so each one returns to its own position on the
        // ship.
        const auto turretIndex = static_cast<int32_t>(Turrets.size());
        Turrets.push_back(std::make_unique<LogicTurret>(LogicTurretValues::NullStats, true, *this, turretIndex));
        Turrets.back()->LoadFromFB(turret);
    }
}
