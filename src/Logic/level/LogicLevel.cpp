/*
 * Sets up a level and drives it tick by tick. Set-up calls fill in the map, the hydrogen rates,
 * the campaign and the participants; NextTick then advances the counter, runs down the clock,
 * executes scheduled commands, updates the scene and applies the queued object changes. EndMatch
 * raises a flag that NextTick tests first, so a finished level no longer moves. Random generators
 * come from one running seed, which makes the number and order of CreateNewRandom calls part of
 * the shared state.
 */
#include "Logic/level/LogicLevel.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LevelContents.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {

template <class Behavior>
void TickBehavior(Behavior& behavior, LogicLevel& level) {
    behavior.Tick(level);
}

// The script names its step OnTick. Overload resolution prefers this exact non-template match, so
// ForEachBehavior can treat it like the other behaviours.
void TickBehavior(LevelBehaviorCampaignScript& script, LogicLevel& level) {
    script.OnTick(level);
}

} // namespace

LogicLevel::LogicLevel(int64_t id, LogicLevelListener& listener)
    : LevelID(id), Listener(&listener), CommandManager(*this), m_combatManager(*this) {
    listener.Level = this;
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them.
LogicLevel::~LogicLevel() = default;

void LogicLevel::GenerateHexGrid(int32_t sizeX, int32_t sizeY, int32_t maxRadius, int32_t edgeSize,
                                 const std::set<int32_t>* allowedSectors) {
    if (!CachedObjectsById.empty()) {
        throw std::logic_error("The map of a level cannot be replaced under its objects");
    }
    HexGrid.GenerateSectors(edgeSize, maxRadius, sizeX, sizeY, allowedSectors);
}

void LogicLevel::InitializeHydrogen(int32_t regenRateFPPerSecond, int32_t maxHydroStored, int32_t botModifierPercent) {
    m_maxHydroFp = maxHydroStored * LogicMath::kOneFP;
    m_baseHydroRegenPerTickFpForPlayers = LogicMath::Div(regenRateFPPerSecond, LogicTime::TicksPerSecond);
    // Multiplying before dividing keeps the percentage in integer arithmetic: 33 per tick at 50
    // percent gives 1650 / 100 = 16.
    m_baseHydroRegenPerTickFpForBots = m_baseHydroRegenPerTickFpForPlayers * botModifierPercent / 100;
}

void LogicLevel::SetSinglePlayerCampaignMapIndex(int32_t idx) {
    if (idx != kNoCampaign) {
        const LogicCampaignData& row = LogicDataTables::Instance->m_lstCampaigns[idx];
        SPBehavior = std::make_unique<LevelBehaviorSinglePlayerCampaignMap>(&row);
        CustomBehavior = LevelBehaviorCampaignScript::CreateFromScript(row.BehaviorScript);
    }
    m_spCampaignIdx = idx;
}

LogicLevelParticipant& LogicLevel::AddParticipant(LogicLevelParticipant participant) {
    // Copied out first, since the participant is moved from in the next statement.
    const int64_t playerId = participant.PlayerID();
    return ParticipatingPlayerInfos.insert_or_assign(playerId, std::move(participant)).first->second;
}

const LogicLevelParticipant* LogicLevel::FindParticipant(int64_t playerId) const {
    const auto entry = ParticipatingPlayerInfos.find(playerId);
    return entry != ParticipatingPlayerInfos.end() ? &entry->second : nullptr;
}

LogicLevelParticipant* LogicLevel::FindParticipant(int64_t playerId) {
    return const_cast<LogicLevelParticipant*>(std::as_const(*this).FindParticipant(playerId));
}

LogicLevelParticipant& LogicLevel::GetParticipant(int64_t playerId) {
    LogicLevelParticipant* participant = FindParticipant(playerId);
    if (!participant) {
        throw std::out_of_range(fmt::format("Player {} takes no part in level {}", playerId, LevelID));
    }
    return *participant;
}

void LogicLevel::StartRecordingReplay(std::vector<uint8_t> initialData) {
    RecordedReplay = std::make_shared<LogicReplay>(std::move(initialData));
    RecordedReplay->LevelID = LevelID;
    RecordedReplay->ReplayVersion = LogicDataTables::Instance->Globals.ReplayVersion;
}

const LogicLevelData& LogicLevel::GetLevelData() const {
    return LogicDataTables::Instance->m_lstLevels[m_dataIdx];
}

bool LogicLevel::IsWholeSecond() const {
    return LogicMath::Mod(CurrentTick, LogicTime::TicksPerSecond) == 0;
}

int32_t LogicLevel::GetCheckpointTickAfter(int32_t tick) {
    // With an interval of 10, tick 7 gives 7 + 10 - 7 = 10, while tick 10 gives 20, so a
    // checkpoint tick never returns itself.
    return tick + LogicTime::TicksPerCheckpoint - LogicMath::Mod(tick, LogicTime::TicksPerCheckpoint);
}

LogicRandom LogicLevel::CreateNewRandom() {
    // The seed advances before use: from 5, the generator starts with 6 and 6 stays stored.
    return LogicRandom(++m_randomSeed);
}

void LogicLevel::NextTick() {
    if (m_matchEnded) {
        return;
    }
    // A paused script freezes the tick counter, the clock and the commands, but the campaign's end
    // condition is still tested so that the match can finish during a pause.
    if (CustomBehavior && CustomBehavior->ShouldBePaused(*this)) {
        if (SPBehavior) {
            SPBehavior->TestGameEndCondition(*this);
        }
        return;
    }

    ++CurrentTick;
    // The tick on which time runs out has already been counted, yet its commands and its update
    // are skipped.
    if (CountDownTimeLimit()) {
        OnLevelTimeLimitReached();
        return;
    }

    CommandManager.ProcessScheduledCommands();
    Update();
    ApplyQueuedChanges();
    // Goes last because callers in any of the steps above may still be inside an object that has
    // left the scene.
    m_removedObjects.clear();
}

bool LogicLevel::CountDownTimeLimit() {
    if (GetLevelData().TimeLimit <= 0 || m_timeLeftTicks <= 0) {
        return false;
    }
    // True only on the step from 1 to 0. Later calls stop at the check above, so the limit is
    // reported once.
    return --m_timeLeftTicks == 0;
}

void LogicLevel::Update() {
    m_inUpdate = true;
    // Both peers must run these stages in the same order, since each one sees the results and the
    // random seed left by those before it.
    IterateThroughAllGameObjects([](LogicGameObject& object) { object.Tick(); });
    for (LogicSector& sector : HexGrid.Sectors) {
        sector.Tick(*this);
    }
    m_combatManager.OnTickEnded();
    ForEachBehavior([this](auto& behavior) { TickBehavior(behavior, *this); });
    for (const auto& spawner : Spawners) {
        spawner->Tick(*this);
    }
    m_inUpdate = false;
}

void LogicLevel::EndMatch(bool singlePlayerSuccess) {
    // Set before the callback, so a listener that asks MatchEnded gets true.
    m_matchEnded = true;
    client_SPSuccess = singlePlayerSuccess;
    Listener->OnMatchEnded(singlePlayerSuccess);
}

void LogicLevel::OnLevelTimeLimitReached() {
    if (CaptureBehavior) {
        CaptureBehavior->OnLevelTimeLimitReached(*this);
    }
    if (AssaultBehavior) {
        AssaultBehavior->OnLevelTimeLimitReached(*this);
    }
}

void LogicLevel::EndMatchByTeamScores(int32_t team0Score, int32_t team1Score) {
    for (auto& [playerId, participant] : ParticipatingPlayerInfos) {
        // Any TeamID other than 0 counts as team 1. Both comparisons are strict, so 3 to 3 gives
        // neither side a win.
        const bool won = participant.TeamID == 0 ? team0Score > team1Score : team1Score > team0Score;
        participant.FinalPositionInlevel =
            won ? LogicLevelParticipant::kFirstPlace : LogicLevelParticipant::kSecondPlace;
    }
    // Comes after the loop so that the listener finds the final positions filled in.
    EndMatch(false);
}

void LogicLevel::SpawnRelics(const LogicLevelData& ld) {
    CheckRelicSpawns(ld.RelicSpawnSectors1, ld.RelicSpawnTicks1);
    CheckRelicSpawns(ld.RelicSpawnSectors2, ld.RelicSpawnTicks2);
    CheckRelicSpawns(ld.RelicSpawnSectors3, ld.RelicSpawnTicks3);
}

void LogicLevel::CheckRelicSpawns(const std::vector<LogicVector2>& sectors, const std::vector<int32_t>& ticks) {
    if (sectors.empty()) {
        return;
    }
    // Walks backwards and relies on ascending ticks: for 100, 200, 300 at tick 200 it skips 300,
    // spawns for 200 and stops at 100. A tick listed twice spawns twice.
    for (auto tick = ticks.rbegin(); tick != ticks.rend() && *tick >= CurrentTick; ++tick) {
        if (*tick != CurrentTick) {
            continue;
        }
        // Drawn only for a due tick. The seed advances even if the chosen coordinates turn out to
        // have no sector.
        LogicRandom rng = CreateNewRandom();
        const LogicVector2 coordinates = sectors.at(rng.Next(static_cast<int32_t>(sectors.size())));
        if (LogicSector* sector = HexGrid.GetSector(coordinates.x, coordinates.y)) {
            sector->SpawnRelic(rng);
        }
    }
}
