/*
 * Loads a small set of in-memory tables before each test that uses the fixture, so that player
 * code finds the rows and globals it looks up. The log is a member, so it is installed before the
 * constructor body loads the tables and takes in what that load logs too; a test can then look
 * through Errors().
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/logic/RecordedLog.h"
#include "support/logic/TestTables.h"

/// A fixture with just the rows that a player and its messages refer to.
class PlayerTables : public testing::Test {
protected:
    PlayerTables() {
        // Global() looks a key up among the defaults of TestTables, so these lines replace values
        // there, such as CombatBarMaxRP, which goes from 200 to 80.
        TestTables()
            .Global("RPCapacity", 100)
            .Global("CombatBarMaxRP", 80)
            .Global("AllianceLeaderboardMatchesPerDay", 6)
            .Global("MaxBlueprintsOfOneTypeAwardedEachTime", 10)
            .Global("MaxBoostsPerTurret", 3)
            .Rows("battleships", {"Starter ModuleSlots=3 TurretPos=0!0!0!1!0!2!0!3", "Second", "Third"})
            .Row("modules", "Shield InitialBlueprints=2 UnlockBlueprints=1|30")
            .Row("modules", "Repair InitialBlueprints=1 UnlockBlueprints=1|30")
            .Row("modules", "Bomb UnlockBlueprints=1|30")
            .Row("modules", "Secret Hide=1 UnlockBlueprints=1|30")
            .Rows("zone_progression", {"A RewardType=Credits", "B RewardType=Credits", "C RewardType=Credits"})
            .Rows("turret_appearances", {"Weak", "Lance DefaultNameTID=TID_LANCE"})
            .Rows("turret_boosts",
                  {"Tune EffectType=IncreaseAnyStat IncreaseAmt=5", "Reroll EffectType=RerollAllStats IncreaseAmt=0"})
            .Row("regions", "Rim")
            .Row("events", "Festival")
            .Text("TID_LANCE", "Lance")
            .Text("TID_LANCE2", "Long Lance")
            .Text("TID_TURRET_SUFFIX_QUALITY_1", "Mk I")
            .Load();
    }

    const std::vector<std::string>& Errors() const { return m_log.Errors; }

private:
    RecordedLog m_log;
};
