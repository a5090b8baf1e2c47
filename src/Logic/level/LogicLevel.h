#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Logic/OrderedMap.h"
#include "Logic/level/LogicLevelParticipant.h"
#include "Logic/level/SortedObjectList.h"
#include "Logic/level/combat/LogicCombatManager.h"
#include "Logic/level/commands/LogicCommandManager.h"
#include "Logic/level/map/LogicHexGridMap.h"
#include "Logic/level/objects/LogicGameObject.h"
#include "Logic/math/LogicRandom.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LevelBehaviorBaseAssault;
class LevelBehaviorBossFight;
class LevelBehaviorCampaignScript;
class LevelBehaviorCollapse;
class LevelBehaviorRespawn;
class LevelBehaviorSectorCapture;
class LevelBehaviorSiege;
class LevelBehaviorSinglePlayerCampaignMap;
class LevelBehaviorSurvival;
class LogicFighterData;
class LogicLevelData;
class LogicLevelListener;
class LogicProjectile;
class LogicReplay;
class LogicShipBase;
class LogicSpawner;

/// One running match, campaign map, replay or preview scene. Client and server tick the same level in lockstep, so
/// the order in which it visits objects, hands out ids and draws random numbers is part of the protocol.
///
/// A level is either built with the set-up operations and `AddObjectToScene`, or loaded once from a snapshot. It owns
/// its objects. A pointer to one stays good until the end of the tick that removes it.
class LogicLevel : public std::enable_shared_from_this<LogicLevel> {
    /// First, so that it outlives everything that reports to it.
    std::shared_ptr<LogicLevelListener> m_ownedListener;

public:
    static constexpr int32_t kNoCampaign = -1;

    int64_t LevelID;
    LogicLevelListener* Listener;
    /// The last tick that ran.
    int32_t CurrentTick = 0;
    bool TeamBased = false;
    bool Ranked = false;
    bool client_SPSuccess = false;
    bool Tools_TurnOffDamage = false;
    bool Server_DebugGhost = false;

    LogicHexGridMap HexGrid;
    /// Projectiles are in no sector.
    SortedObjectList<LogicProjectile> SortedProjectiles;
    SortedObjectList<LogicEffectArea> SortedAreaShields;
    OrderedMap<int64_t, LogicLevelParticipant> ParticipatingPlayerInfos;
    LogicCommandManager CommandManager;
    std::vector<std::unique_ptr<LogicSpawner>> Spawners;
    std::shared_ptr<LogicReplay> RecordedReplay;

    std::unique_ptr<LevelBehaviorCollapse> CollapseBehavior;
    std::unique_ptr<LevelBehaviorSectorCapture> CaptureBehavior;
    std::unique_ptr<LevelBehaviorBaseAssault> AssaultBehavior;
    std::unique_ptr<LevelBehaviorSiege> SiegeBehavior;
    std::unique_ptr<LevelBehaviorSurvival> SurvivalBehavior;
    std::unique_ptr<LevelBehaviorBossFight> BossBehavior;
    std::unique_ptr<LevelBehaviorRespawn> RespawnBehavior;
    std::unique_ptr<LevelBehaviorCampaignScript> CustomBehavior;
    std::unique_ptr<LevelBehaviorSinglePlayerCampaignMap> SPBehavior;

    /// The listener must stay alive for as long as the level is ticked or changed.
    LogicLevel(int64_t id, LogicLevelListener& listener);
    /// A level that keeps its listener alive.
    static std::shared_ptr<LogicLevel> Create(int64_t id, std::shared_ptr<LogicLevelListener> listener) {
        auto level = std::make_shared<LogicLevel>(id, *listener);
        level->m_ownedListener = std::move(listener);
        return level;
    }
    LogicLevel(const LogicLevel&) = delete;
    LogicLevel& operator=(const LogicLevel&) = delete;
    ~LogicLevel();

    // Set-up.

    void SetLevelDataIndex(int32_t dataIdx) { m_dataIdx = dataIdx; }
    /// Must come before the first object. Without `allowedSectors`, all are allowed.
    void GenerateHexGrid(int32_t sizeX, int32_t sizeY, int32_t maxRadius, int32_t edgeSize,
                         const std::set<int32_t>* allowedSectors = nullptr);
    void InitializeHydrogen(int32_t regenRateFPPerSecond, int32_t maxHydroStored, int32_t botModifierPercent);
    void InitializeRandom(int32_t seed) { m_randomSeed = seed; }
    /// Also creates the campaign row's end rules and script.
    void SetSinglePlayerCampaignMapIndex(int32_t idx);
    /// Stores the participant under its player id, in place of any earlier one.
    LogicLevelParticipant& AddParticipant(LogicLevelParticipant participant);
    /// From now on, every command that succeeds is added to `RecordedReplay`.
    void StartRecordingReplay(std::vector<uint8_t> initialData);

    // Running.

    void NextTick();
    /// The rest of the current tick still runs; later ticks do nothing.
    void EndMatch(bool singlePlayerSuccess);
    /// The team with the higher score comes first. A draw puts everybody in second place.
    void EndMatchByTeamScores(int32_t team0Score, int32_t team1Score);
    void OnLevelTimeLimitReached();
    /// Every place that needs chance takes a generator of its own, which advances the level's seed.
    LogicRandom CreateNewRandom();
    /// Places the relics that the row schedules for the current tick.
    void SpawnRelics(const LogicLevelData& ld);

    bool MatchEnded() const { return m_matchEnded; }
    /// True on the ticks on which the once-a-second rules run.
    bool IsWholeSecond() const;
    /// The first multiple of the checkpoint interval above the tick.
    static int32_t GetCheckpointTickAfter(int32_t tick);
    int32_t GetNextCheckpointTick() const { return GetCheckpointTickAfter(CurrentTick); }
    int32_t LevelDataIndex() const { return m_dataIdx; }
    const LogicLevelData& GetLevelData() const;
    int32_t SinglePlayerCampaignMapIndex() const { return m_spCampaignIdx; }
    int32_t RandomSeed() const { return m_randomSeed; }
    int32_t TimeLeftTicks() const { return m_timeLeftTicks; }
    void SetTimeLeftTicks(int32_t ticks) { m_timeLeftTicks = ticks; }
    int32_t MaxHydroFp() const { return m_maxHydroFp; }
    int32_t BaseHydroRegenPerTickFpForPlayers() const { return m_baseHydroRegenPerTickFpForPlayers; }
    int32_t BaseHydroRegenPerTickFpForBots() const { return m_baseHydroRegenPerTickFpForBots; }

    // Objects, in LogicLevelObjects.cpp. While a tick walks the lists, insertions and removals wait for its end.

    /// Gives the object the next id at once, unless it has one.
    void AddObjectToScene(std::shared_ptr<LogicGameObject> obj);
    void RemoveObjectFromScene(LogicGameObject& obj);
    /// `spawnAngle` is in whole degrees; `initialTargetOverride` is an object id, or -1.
    LogicFighter& SpawnFighter(const LogicFighterData& fighterData, LogicVector2 spawnPos, int32_t spawnAngle,
                               int64_t playerId, int32_t teamId, int32_t upgradeLevel, int32_t initialTargetOverride,
                               int32_t launchPrepTicks);
    /// Drops the projectiles fired at that object in this tick, which have not entered the scene yet.
    void RemovePendingProjectilesForSingleTarget(int32_t myObjectId);

    // Lookups.

    LogicGameObject* GetGameObjectById(int32_t id) const {
        const auto entry = CachedObjectsById.find(id);
        return entry != CachedObjectsById.end() ? entry->second.get() : nullptr;
    }
    LogicBattleship* GetBattleshipByObjectId(int32_t id) const;
    LogicFighter* GetFighterByObjectId(int32_t id) const;
    LogicNavPoint* GetNavPointByObjectId(int32_t id) const;
    LogicEffectArea* GetEffectAreaByObjectId(int32_t id) const;
    LogicBattleship* GetShipForPlayer(int64_t playerId) const;
    int32_t CountBattleships() const;
    bool IsNavPointClaimed(int32_t navPointID) const;
    bool HasWaypoints() const;
    /// Null for an owner that is no participant, such as a boss.
    LogicLevelParticipant* FindParticipant(int64_t playerId);
    const LogicLevelParticipant* FindParticipant(int64_t playerId) const;
    /// Throws for a player that is no participant.
    LogicLevelParticipant& GetParticipant(int64_t playerId);

    // Iteration, sector by sector and by ascending id. A visitor takes a reference to the object. It returns nothing,
    // or true to stop there, and the iteration then returns whether it was stopped.

    /// The projectiles, then in each sector its nav points, effect areas, battleships and fighters.
    void IterateThroughAllGameObjects(const std::function<void(LogicGameObject&)>& action) const;

    template <class Visitor>
    bool IterateThroughAllNavPoints(Visitor&& visitor) const {
        return VisitSectors(&LogicSector::SortedNavPoints, visitor);
    }
    template <class Visitor>
    bool IterateThroughAllEffectAreas(Visitor&& visitor) const {
        return VisitSectors(&LogicSector::SortedEffectAreas, visitor);
    }
    template <class Visitor>
    bool IterateThroughAllBattleships(Visitor&& visitor) const {
        return VisitSectors(&LogicSector::SortedBattleships, visitor);
    }
    template <class Visitor>
    bool IterateThroughAllFighters(Visitor&& visitor) const {
        return VisitSectors(&LogicSector::SortedFighters, visitor);
    }
    template <class Visitor>
    bool IterateThroughAllProjectiles(Visitor&& visitor) const {
        return VisitList(SortedProjectiles, visitor);
    }
    /// The sector and its direct neighbours, whatever the radius: the server looks no further either.
    template <class Action>
    void IterateThroughNearbySectors(LogicSector& sector, int32_t /*radius*/, Action&& action) const {
        sector.IterateThroughSectorAndNeighbors(HexGrid, action);
    }

    // Combat rules that concern several objects at once, in LogicLevelCombat.cpp.

    void AddAreaShield(LogicEffectArea& md);
    void RemoveAreaShield(const LogicEffectArea& md);
    /// Returns the damage that the target's friendly shields around `pos` did not absorb.
    int32_t ApplyDamageToAreaShields(LogicVector2 pos, int32_t amount, const LogicGameObject& targetObject);
    /// Reaches only the sector of the hit and its neighbours, whatever the range.
    void ApplyAOEDamageToShips(const LogicGameObject& damageDealer, LogicVector2 damagePos,
                               int32_t damageAmountToUnstealthed, int32_t damageAmountToStealthed, int32_t maxRange,
                               int32_t stunAmtTicks);
    bool ShouldApplyAOEDamage(const LogicGameObject& damageDealer, LogicVector2 damageDealerPos,
                              const LogicShipBase& ship, int32_t maxRangeSq) const;
    /// The closest enemy that a fighter of this row could attack. A tie goes to the battleship.
    LogicGameObject* GetClosestCombatTarget(LogicVector2 position, int64_t fighterOwnerPlayerId,
                                            const LogicFighterData& fd, int32_t fighterTeamId,
                                            bool considerOnlyBattleshipsAndStructures) const;
    LogicFighter* GetClosestFighterCombatTarget(LogicVector2 position, int64_t& distanceSq,
                                                int64_t fighterOwnerPlayerId, const LogicFighterData& fd,
                                                int32_t fighterTeamId, bool justStructures) const;
    LogicBattleship* GetClosestBattleshipCombatTarget(LogicVector2 position, int64_t& distanceSq,
                                                      int64_t fighterOwnerPlayerId, const LogicFighterData& fd,
                                                      int32_t fighterTeamId) const;

    // The snapshot, in LogicLevelSnapshot.cpp. It holds neither the current tick nor the pending commands.

    /// Writes the level as the root record and finishes the buffer.
    void SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    std::vector<uint8_t> SaveSnapshot() const;
    /// Fills a newly constructed level. Throws on a damaged snapshot, and the level must then be dropped.
    void LoadFromFB(std::span<const uint8_t> snapshot);

    // The checksum by which the server detects a client that went astray, in LogicLevelChecksum.cpp.

    int32_t CalculateChecksum() const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;

private:
    using ObjectQueue = std::vector<std::shared_ptr<LogicGameObject>>;

    template <class T, class Visitor>
    static bool VisitList(const SortedObjectList<T>& objects, Visitor& visitor) {
        for (T* object : objects) {
            if constexpr (std::is_void_v<std::invoke_result_t<Visitor&, T&>>) {
                visitor(*object);
            } else if (visitor(*object)) {
                return true;
            }
        }
        return false;
    }

    template <class T, class Visitor>
    bool VisitSectors(SortedObjectList<T> LogicSector::*list, Visitor& visitor) const {
        for (const LogicSector& sector : HexGrid.Sectors) {
            if (VisitList(sector.*list, visitor)) {
                return true;
            }
        }
        return false;
    }

    /// Calls `action` on each game mode that is present and on the campaign script, in tick order.
    template <class Action>
    void ForEachBehavior(Action&& action) const {
        const auto visit = [&action](const auto&... behavior) { ((behavior ? action(*behavior) : void()), ...); };
        visit(CollapseBehavior, CaptureBehavior, AssaultBehavior, SiegeBehavior, SurvivalBehavior, BossBehavior,
              RespawnBehavior, CustomBehavior, SPBehavior);
    }

    bool CountDownTimeLimit();
    void Update();
    void ApplyQueuedChanges();
    void InsertObject(const std::shared_ptr<LogicGameObject>& obj);
    void RemoveObject(LogicGameObject& obj);
    LogicSector& ChooseSector(const LogicGameObject& obj);
    void CheckRelicSpawns(const std::vector<LogicVector2>& sectors, const std::vector<int32_t>& ticks);

    std::unordered_map<int32_t, std::shared_ptr<LogicGameObject>> CachedObjectsById;
    ObjectQueue m_lstObjectsToAddAtEndOfTick;
    ObjectQueue m_lstObjectsToRemoveAtEndOfTick;
    /// Objects that have left the scene, kept until the end of the tick because callers may still be inside them.
    ObjectQueue m_removedObjects;
    /// Objects that lost their place in the id table to another of the same id, but are still in a sector.
    ObjectQueue m_displacedObjects;
    LogicCombatManager m_combatManager;

    int32_t m_dataIdx = 0;
    int32_t m_spCampaignIdx = kNoCampaign;
    /// The last id handed out.
    int32_t m_NextObjectID = -1;
    int32_t m_randomSeed = 0;
    int32_t m_timeLeftTicks = 0;
    int32_t m_maxHydroFp = 0;
    int32_t m_baseHydroRegenPerTickFpForPlayers = 0;
    int32_t m_baseHydroRegenPerTickFpForBots = 0;
    bool m_matchEnded = false;
    bool m_inUpdate = false;
    bool m_loading = false;
};
