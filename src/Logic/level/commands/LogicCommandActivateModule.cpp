/*
 * Checks and carries out the activation of a ship's module, and works out which tick a client
 * should ask for when the hydrogen is still short. The check looks up the ship and the module and
 * keeps both pointers, and the execution uses them without looking again. Payment, activation and
 * the participant's hydrogen total change only in the execution.
 */
#include "Logic/level/commands/LogicCommandActivateModule.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {

constexpr int32_t kMaxSecondsInFuture = 3;

LogicModule* ModuleInSlot(const LogicBattleship& ship, int32_t slotIndex) {
    if (slotIndex == LogicModule::SHIP_ABILITY_MODULE_IDX) {
        return ship.AbilityModule.get();
    }
    // Any other negative index turns into a huge unsigned number, so the one comparison below
    // rejects both ends of the range. An empty slot gives null too.
    const auto slot = static_cast<size_t>(slotIndex);
    return slot < ship.EquippedModules.size() ? ship.EquippedModules[slot].get() : nullptr;
}

} // namespace

int32_t LogicCommandActivateModule::MaxTicksInFuture() {
    return LogicTime::TicksPerSecond * kMaxSecondsInFuture;
}

int32_t LogicCommandActivateModule::Client_CalculateFutureTickForCommandToSucceed(const LogicBattleship& ship,
                                                                                  int32_t hydroCost) {
    // The cost is in whole units and the store in fixed point. With a cost of 5 and 3.5 stored,
    // 1.5 times `kOneFP` is missing.
    const int32_t missingFP = hydroCost * LogicMath::kOneFP - ship.GetStoredHydroFP();
    if (missingFP <= 0) {
        return kAsSoonAsPossible;
    }

    const LogicLevel& level = *ship.GetLevel();
    int32_t regenFP = level.BaseHydroRegenPerTickFpForPlayers();
    // A boost that might run out before the command's tick is not counted on at all.
    if (ship.GetTicksForHydroBoostRemaining() >= MaxTicksInFuture()) {
        // Multiplied before dividing, so the fraction of the modifier is not lost.
        regenFP = regenFP * ship.GetHydroBoostModifierFP() / LogicMath::kOneFP;
    }

    const int32_t affordableOn = level.CurrentTick + LogicMath::Ceil(missingFP, regenFP);
    const int32_t futureTick = LogicLevel::GetCheckpointTickAfter(affordableOn) + 1;
    // The limit itself is already too far: a tick exactly `MaxTicksInFuture()` past the next
    // checkpoint gives `kAsSoonAsPossible`.
    return futureTick - level.GetNextCheckpointTick() < MaxTicksInFuture() ? futureTick : kAsSoonAsPossible;
}

bool LogicCommandActivateModule::IsValidCommandForLevel(LogicLevel& level, int64_t playerId) {
    // What an earlier check found may be gone by now.
    m_cachedModule = nullptr;

    if (level.CurrentTick < LogicDataTables::Instance->Globals.MinModuleUseTick) {
        return false;
    }
    if (level.CurrentTick < level.GetLevelData().IntroCamAnimTimeTicks) {
        return Refuse("TID_COMMAND_TOO_EARLY");
    }
    m_cachedPlayerShip = level.GetShipForPlayer(playerId);
    if (!m_cachedPlayerShip) {
        return false;
    }
    // Stays set even if a test below fails, so `CachedModule` can still name the refused module.
    m_cachedModule = ModuleInSlot(*m_cachedPlayerShip, SlotIndex);
    // Hydrogen is tested last, so the module's own reason for refusing wins over a lack of
    // hydrogen.
    return m_cachedModule &&
           m_cachedModule->CanBeActivated(level, *m_cachedPlayerShip, TargetPos, ErrorTID, ErrorStringParam1) &&
           CheckHydrogen(*m_cachedPlayerShip, m_cachedModule->GetData().HydrogenCost);
}

void LogicCommandActivateModule::ExecuteForLevel(LogicLevel& level) {
    const LogicModuleData& row = m_cachedModule->GetData();
    m_cachedPlayerShip->DeductHydrogen(row.HydrogenCost);
    m_cachedModule->ActivateModuleNow(TargetPos);
    // Counted in whole units, like the row's cost, not in fixed point.
    level.GetParticipant(m_cachedPlayerShip->OwnerPlayerId).TotalHydroUsed += row.HydrogenCost;
    if (level.CustomBehavior) {
        level.CustomBehavior->OnModulePlaced(row.DataIndex(), level);
    }
}

void LogicCommandActivateModule::Package(BinaryWriter& writer) const {
    LogicCommand::Package(writer);
    writer(SlotIndex, TargetPos);
}

void LogicCommandActivateModule::Unpackage(BinaryReader& reader) {
    LogicCommand::Unpackage(reader);
    // Must name the fields in the order in which `Package` writes them.
    reader(SlotIndex, TargetPos);
}
