/*
 * Chooses commands for one player's ship by looking at the level, and can drive a whole match with
 * them. PlayToEnd() regularly asks NextCommand() and schedules the answer; NextCommand() lets
 * Decide() pick between the tutorial's prompt, a move away from the closing circle and an attack,
 * and passes on only what is valid for the level. The one state that changes between calls is the
 * count of modules used, which picks the next slot.
 */
#include "support/logic/ScriptedPlayer.h"

#include <algorithm>
#include <limits>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/ai/LogicAIMovement.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/math/LogicTime.h"

namespace {

constexpr int32_t kSecondsBeforeLeaving = 25;
// Twice the time before leaving, so that a refuge just chosen does not itself count as a place to
// leave.
constexpr int32_t kSecondsSafeOnArrival = 50;
constexpr int32_t kLaunchDistance = 2000;

// A suggested move goes before a suggested module. The module is named by its data index, so its
// slot is looked up on the ship; the result is null if it is not fitted or nothing is suggested.
std::shared_ptr<LogicCommand> FollowPrompt(const LogicLevel& level, const LogicBattleship& ship) {
    int32_t navPointId = 0;
    if (level.CustomBehavior->GetSuggestedMoveNavpointID(navPointId, level)) {
        return std::make_shared<LogicCommandMoveBattleship>(navPointId);
    }
    LogicVector2 position;
    int32_t moduleId = 0;
    if (level.CustomBehavior->GetSuggestedModulePlacement(position, moduleId)) {
        for (const auto& module : ship.EquippedModules) {
            if (module->GetData().DataIndex() == moduleId) {
                return std::make_shared<LogicCommandActivateModule>(module->GetSlotIndex(), position);
            }
        }
    }
    return nullptr;
}

// Compares the distance from the origin with the kill radius at a later tick. At 10 ticks a
// second, 25 seconds look 250 ticks ahead; a position exactly on the radius is not safe.
bool IsSafeIn(int32_t seconds, LogicVector2 position, const LogicLevel& level) {
    const int32_t tick = level.CurrentTick + seconds * LogicTime::TicksPerSecond;
    return position.GetLength() < LogicAIMovement::GetKillRadiusAtTick(tick, level.GetLevelData());
}

/// The nearest free nav point that will be safe for a while, if the ship's own place will not.
const LogicNavPoint* FindRefuge(const LogicLevel& level, const LogicBattleship& ship) {
    if (!level.CollapseBehavior || !ship.GetMoveScript().CanStartMoving() ||
        IsSafeIn(kSecondsBeforeLeaving, ship.GetPosition(), level)) {
        return nullptr;
    }
    const LogicNavPoint* refuge = nullptr;
    int32_t shortest = std::numeric_limits<int32_t>::max();
    level.IterateThroughAllNavPoints([&](const LogicNavPoint& navPoint) {
        const int32_t distance = LogicVector2::Distance(ship.GetPosition(), navPoint.GetPosition());
        if (distance < shortest && !level.IsNavPointClaimed(navPoint.ObjectID) &&
            IsSafeIn(kSecondsSafeOnArrival, navPoint.GetPosition(), level)) {
            refuge = &navPoint;
            shortest = distance;
        }
    });
    return refuge;
}

std::shared_ptr<LogicCommand> Attack(const LogicLevel& level, const LogicBattleship& ship, int32_t slot) {
    const LogicFighterData& wasp = LogicDataTables::Instance->m_lstFighterData[0];
    const LogicGameObject* enemy =
        level.GetClosestCombatTarget(ship.GetPosition(), ship.OwnerPlayerId, wasp, ship.TeamID, false);
    if (!enemy) {
        return nullptr;
    }
    // The target lies towards the enemy, but at most kLaunchDistance from the ship: an enemy 5000
    // away gives a point 2000 along the way, and one 800 away gives a point at the enemy.
    LogicVector2 offset = enemy->GetPosition() - ship.GetPosition();
    const int32_t distance = offset.NormalizeAndGetLength();
    offset.MultiplyByScalarFP(std::min(distance, kLaunchDistance));
    return std::make_shared<LogicCommandActivateModule>(slot, ship.GetPosition() + offset);
}

} // namespace

LogicLevelParticipant ScriptedPlayer::Newcomer(int64_t playerId, int32_t campaignIndex) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    LogicLevelParticipant player;
    player.Player.PlayerID = playerId;
    player.Player.PlayerName = "Newcomer";
    std::vector<int32_t>& modules = player.InstalledModulesPerSlot;
    for (const LogicModuleData& module : tables.m_lstModuleData) {
        if (module.InitialBlueprints > 0) {
            modules.push_back(module.DataIndex());
        }
    }
    // Each campaign row already won adds its award, unless the module is in the list already.
    for (int32_t won = 0; won < campaignIndex; ++won) {
        const int32_t award = tables.Globals.TutorialModuleAwards.at(won);
        if (std::ranges::find(modules, award) == modules.end()) {
            modules.push_back(award);
        }
    }
    // Slots left over hold -1, and modules beyond the last slot are dropped: with 3 slots, a list
    // of just module 4 becomes 4, -1, -1. The upgrade levels need one entry for each slot.
    modules.resize(tables.m_lstBattleshipData[0].ModuleSlots, -1);
    player.ModuleUpgradeLevels.assign(modules.size(), 0);
    return player;
}

std::shared_ptr<LogicCommand> ScriptedPlayer::NextCommand(LogicLevel& level) {
    const LogicBattleship* ship = level.GetShipForPlayer(m_playerId);
    const std::shared_ptr<LogicCommand> command = ship && !level.MatchEnded() ? Decide(level, *ship) : nullptr;
    // An invalid command is dropped before the count goes up, so the next attack tries the same
    // slot again.
    if (!command || !command->IsValidCommandForLevel(level, m_playerId)) {
        return nullptr;
    }
    command->SetPlayerId(m_playerId);
    if (command->GetCommandType() == LogicCommandActivateModule::kType) {
        ++m_modulesUsed;
    }
    return command;
}

std::shared_ptr<LogicCommand> ScriptedPlayer::Decide(const LogicLevel& level, const LogicBattleship& ship) const {
    const auto* script = level.CustomBehavior.get();
    // While the script does not show all the module buttons, only its prompts are followed, and
    // without a prompt the ship does nothing.
    if (script && script->Client_GetVisibleModuleButtonsForCurrentStage(&ship) !=
                      LevelBehaviorCampaignScript::kAllModuleButtons) {
        return FollowPrompt(level, ship);
    }
    if (const LogicNavPoint* refuge = FindRefuge(level, ship)) {
        return std::make_shared<LogicCommandMoveBattleship>(refuge->ObjectID);
    }
    if (ship.EquippedModules.empty()) {
        return nullptr;
    }
    // With 3 modules, counts of 0, 1, 2 and 3 give slots 0, 1, 2 and 0.
    return Attack(level, ship, m_modulesUsed % static_cast<int32_t>(ship.EquippedModules.size()));
}

bool ScriptedPlayer::PlayToEnd(LogicLevel& level, int32_t maxSeconds) {
    // Counted here and not by the level, whose tick stands still during a prompt.
    for (int32_t step = 0; step < maxSeconds * LogicTime::TicksPerSecond && !level.MatchEnded(); ++step) {
        // At 10 ticks a second this holds on steps 0, 5, 10 and so on.
        if (step % (LogicTime::TicksPerSecond / 2) == 0) {
            if (const std::shared_ptr<LogicCommand> command = NextCommand(level)) {
                level.CommandManager.ScheduleCommand(command, level.CurrentTick + 1);
            }
        }
        level.NextTick();
    }
    return level.MatchEnded();
}
