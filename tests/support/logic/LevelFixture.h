#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/level/LogicLevel.h"
#include "support/logic/RecordedLog.h"
#include "support/logic/TestTables.h"

/// Keeps what a level tells its host, as lines such as "OnMatchEnded true".
class RecordedLevelListener : public LogicLevelListener {
public:
    std::vector<std::string> Events;
    /// The ids of the objects that entered the scene, in order.
    std::vector<int32_t> Spawned;

    void OnSpawnerActivated(LogicSpawner& spawner) override;
    void PostProcessCommand(const LogicCommand& command, bool success) override;
    void OnPlayerDefeated(LogicLevelParticipant& player) override;
    void OnMatchEnded(bool singlePlayerSuccess) override;
    void OnObjectSpawnedDynamically(LogicGameObject& object) override;
    void OnBattleshipLost() override;
    void ShowSiegeMessage_ShipSpawning(int32_t team0Score, int32_t team1Score) override;
    void PlayEffectAtPosition(const std::string& fx, LogicVector2 pos) override;
    void ShowTutorialPrompt(const std::string& tid) override;
    void QueueCameraInterpolation(int32_t lifetimeTicks, LogicVector2 logicPos, int32_t zoomPercent) override;
};

/// A small free-for-all level on tables in memory. A test adds its rows to `Tables`, calls `Start`, and places objects.
///
/// The map is a hexagon of 37 sectors. A tick is 100 ms and yields a tenth of a unit of hydrogen, up to 10 units. Row 0
/// of its table is the level "Arena" (no intro), the unarmed battleship "Cruiser" (1000 hit points, a hull of 600 by
/// 1200), the motionless fighter "Buoy" (100 hit points) and the turret appearance "Plain".
class LevelFixture : public testing::Test {
protected:
    static constexpr int64_t kLevelId = 77;
    static constexpr int32_t kEdgeSize = 3000;
    static constexpr int32_t kNoTeam = LogicGameObject::kNoTeam;

    LevelFixture();

    /// Loads the tables and makes a new, empty level.
    void Start();
    void Tick(int32_t ticks = 1);
    void TickTo(int32_t tick) { Tick(tick - Level->CurrentTick); }

    LogicVector2 CenterOf(int32_t q, int32_t r) const;
    LogicLevelParticipant& AddPlayer(int64_t playerId, int32_t team = kNoTeam);
    /// A ship without modules, turrets or hydrogen. An owner other than 0 becomes a participant with that ship.
    LogicBattleship& AddShip(int64_t owner, LogicVector2 position, int32_t team = kNoTeam,
                             std::string_view row = "Cruiser", int32_t upgradeLevel = 0);
    LogicFighter& AddFighter(std::string_view row, int64_t owner, LogicVector2 position, int32_t team = kNoTeam,
                             int32_t upgradeLevel = 0);
    LogicEffectArea& AddEffectArea(std::string_view row, int64_t owner, LogicVector2 position, int32_t team = kNoTeam,
                                   int32_t upgradeLevel = 0);
    LogicNavPoint& AddNavPoint(LogicVector2 position);

    /// A second level, loaded from a snapshot of `Level` and set to its tick.
    std::unique_ptr<LogicLevel> Reloaded();
    /// Runs `Level` on, beside a reloaded copy, and expects the two to stay the same.
    void ExpectSameAfterReload(int32_t ticks);
    /// Compares the checksum, its dump, and the snapshot, which holds much that the checksum does not.
    static testing::AssertionResult SameState(const LogicLevel& a, const LogicLevel& b);

    RecordedLog Log;
    TestTables Tables;
    RecordedLevelListener Listener;
    std::unique_ptr<LogicLevel> Level;

private:
    LogicLevelListener m_listenerOfCopies;
};
