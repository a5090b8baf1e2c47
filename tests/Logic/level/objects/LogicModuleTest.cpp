/*
 * Equips a ship with one module and checks when it may be activated and what it then puts into the
 * level. CanBeActivated decides on cooldown and range and gives the reason for a refusal, while
 * ActivateModuleNow acts without asking. StartWith writes the module row, starts the level and
 * sets Ship, so it has to run before the other helpers. Spawned fighters are found through the ids
 * that Listener collects, and the ship's own events through View.
 */
#include <gmock/gmock.h>

#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicModule.h"
#include "support/logic/LevelFixture.h"
#include "support/logic/RecordedView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kBadPosition = "TID_INVALID_MODULE_ACTIVATION_POS";

class LogicModuleTest : public LevelFixture {
protected:
    LogicModuleTest() {
        // Values split by a bar belong to successive upgrade levels, so a Drone of level 1 has 20
        // health.
        Tables.Row("fighters", "Drone MaxHealth=10|20 MoveScript=1 MaxForwardSpeed=500")
            .Row("effect_areas", "Cloud Radius=500 LifetimeMs=1000|1000 InitializeTimePer1kDistanceMs=500");
    }

    /// Starts the level with one ship at the origin, which carries a module with these cells.
    LogicModule& StartWith(const std::string& cells, int32_t upgradeLevel = 0) {
        Tables.Row("modules", "Module " + cells);
        Start();
        Ship = &AddShip(1, {0, 0});
        Ship->Listener = &View;
        // Row 0 is the row written above, and a repeated call reuses it with changed cells.
        return Ship->EquipModule(LogicDataTables::Instance->m_lstModuleData[0], upgradeLevel);
    }

    /// Empty when the module can be activated.
    std::string RefusalAt(LogicVector2 target) const {
        std::string error;
        std::string parameter;
        const bool accepted = Ship->EquippedModules[0]->CanBeActivated(*Level, *Ship, target, error, parameter);
        // The result and the error text must agree, so callers may test the text alone.
        EXPECT_EQ(accepted, error.empty());
        return error;
    }

    // Keeps the order of spawning. Ids that belong to ships or effect areas find no fighter and
    // are skipped.
    std::vector<LogicVector2> FighterPositions() const {
        std::vector<LogicVector2> positions;
        for (const int32_t id : Listener.Spawned) {
            if (const LogicFighter* fighter = Level->GetFighterByObjectId(id)) {
                positions.push_back(fighter->GetPosition());
            }
        }
        return positions;
    }

    // Null until StartWith has run, and replaced when it runs again.
    LogicBattleship* Ship = nullptr;
    RecordedView View;
};

TEST_F(LogicModuleTest, ReportsItsCooldownBeforeItsRange) {
    StartWith("CooldownMs=300 SectorRange=0").ActivateModuleNow({0, 0});
    Tick(2);
    EXPECT_TRUE(Ship->IsModuleOnCooldown(0));
    // The target fails both checks, as a range of 0 covers just the ship's own sector; the
    // cooldown is named first. It ends after 3 ticks.
    EXPECT_EQ(RefusalAt(CenterOf(1, 0)), "TID_MODULE_ON_COOLDOWN");
    Tick();
    EXPECT_EQ(RefusalAt(CenterOf(1, 0)), kBadPosition);
    EXPECT_EQ(RefusalAt({100, 100}), "");
}

TEST_F(LogicModuleTest, ReachesFromBothEndsOfAMovingShip) {
    StartWith("SectorRange=1");
    // Still inside sector (0, 0), whose edge lies 2598 units from its centre, so (0, 2) is two
    // sectors away.
    Ship->SetPositionAndRefreshSector({0, 2400});
    EXPECT_EQ(RefusalAt(CenterOf(0, 2)), kBadPosition);

    // Once under way, the ship also reaches from the sector it is heading for: (0, 2) is one step
    // from (0, 1), and (0, -1) one step from (0, 0).
    Ship->GetMoveScript().RotateTowardsThenStartMoving(CenterOf(0, 1));
    EXPECT_EQ(RefusalAt(CenterOf(0, 2)), "");
    EXPECT_EQ(RefusalAt(CenterOf(0, -1)), "");
    EXPECT_EQ(RefusalAt(CenterOf(0, -2)), kBadPosition);
    EXPECT_EQ(RefusalAt({40000, 0}), kBadPosition);
}

TEST_F(LogicModuleTest, RefusesAFarTargetOnlyWhereItsDistanceWouldBeTaken) {
    // Cells left out of a case keep their earlier values, which is why the fourth case has to set
    // NewGroupPerBS back to 0.
    const struct {
        const char* Cells;
        const char* Refusal;
    } cases[] = {
        {"FighterToSpawn=Drone NumSpawnedFighters=1", ""},
        {"LaunchOffsets=0!100", kBadPosition},
        {"NewGroupPerBS=1", kBadPosition},
        {"NewGroupPerBS=0 FixedLaunchOffset=0!100", ""},
        {"EffectArea=Cloud", kBadPosition},
    };
    // Each case changes the row of the one before.
    for (const auto& [cells, refusal] : cases) {
        SCOPED_TRACE(cells);
        LogicModule& module = StartWith(cells);
        AddShip(2, {0, 100});
        // 46000 squared still fits into int32, 50000 squared does not. Launch offsets need the
        // distance to the closest enemy, and an effect area needs it for its initialize time.
        EXPECT_EQ(RefusalAt({46000, 0}), "");
        EXPECT_EQ(RefusalAt({50000, 0}), refusal);
        // An accepted far target must also survive the activation itself.
        if (RefusalAt({50000, 0}).empty()) {
            module.ActivateModuleNow({50000, 0});
            EXPECT_NO_THROW(Tick(3));
        }
    }
}

TEST_F(LogicModuleTest, TurnsItsFormationTowardsTheClosestEnemyAndPlacesItsAreaLast) {
    LogicModule& module = StartWith(
        "FighterToSpawn=Drone FighterSpawnMs=700 NumSpawnedFighters=3 LaunchOffsets=0!300!200!0 EffectArea=Cloud", 1);
    AddShip(2, {-3000, 2000});

    module.ActivateModuleNow({0, 2000});

    // The enemy lies towards -x, a quarter turn from +y, so the offset (0, 300) becomes (-300, 0)
    // and (200, 0) becomes (0, 200). The third fighter has no offset and lands on the target.
    EXPECT_THAT(FighterPositions(),
                ElementsAre(LogicVector2(-300, 2000), LogicVector2(0, 2200), LogicVector2(0, 2000)));
    const LogicFighter& fighter = *Level->GetFighterByObjectId(2);
    EXPECT_EQ(fighter.OwnerPlayerId, 1);
    EXPECT_EQ(fighter.CurrentHP(), 20);
    EXPECT_EQ(fighter.LaunchTimerTicks, 7);
    const LogicEffectArea* area = Level->GetEffectAreaByObjectId(5);
    ASSERT_NE(area, nullptr);
    // The target is 2000 units from the ship: 2 times 500 ms, or 10 ticks.
    EXPECT_EQ(area->TotalInitializeTicks, 10);
    EXPECT_EQ(area->UpgradeLevel, 1);
    EXPECT_THAT(View.Events, ElementsAre("OnModuleActivated"));
}

TEST_F(LogicModuleTest, NeverTurnsAFormationOfStructures) {
    LogicModule& module = StartWith("FighterToSpawn=Buoy NumSpawnedFighters=1 LaunchOffsets=0!300");
    AddShip(2, {-3000, 0});
    module.ActivateModuleNow({0, 0});
    // A turned formation would have put it at (-300, 0).
    EXPECT_THAT(FighterPositions(), ElementsAre(LogicVector2(0, 300)));
}

TEST_F(LogicModuleTest, SendsAGroupAtEachHostileBattleshipInSectorOrder) {
    LogicModule& module =
        StartWith("CooldownMs=100 FighterToSpawn=Drone NumSpawnedFighters=1 LaunchOffsets=0!300 NewGroupPerBS=1");
    // Without a hostile ship nothing is spawned, but the cooldown starts all the same.
    module.ActivateModuleNow({0, 0});
    EXPECT_THAT(FighterPositions(), IsEmpty());
    EXPECT_TRUE(module.IsOnCooldown());

    AddShip(2, {0, 5000});
    AddShip(3, {0, -5000});
    module.ActivateModuleNow({0, 0});
    // The ship at y = -5000 was added last, yet its sector comes first and so does its group.
    EXPECT_THAT(FighterPositions(), ElementsAre(LogicVector2(0, -300), LogicVector2(0, 300)));
}

TEST_F(LogicModuleTest, LaunchesFromAFixedPointAtTheShipsHeadingAndSpeed) {
    LogicModule& module = StartWith("FighterToSpawn=Drone NumSpawnedFighters=2 FixedLaunchOffset=0!700");
    // The part below a whole degree is dropped: 90999 launches at 90000, and the offset (0, 700)
    // turns into (-700, 0).
    Ship->GetMovementComponent().SetHeadingAngleFP(90999);
    Ship->GetMoveScript().SetForwardSpeed(321);

    module.ActivateModuleNow({2000, 2000});

    EXPECT_THAT(FighterPositions(), ElementsAre(LogicVector2(-700, 0), LogicVector2(-700, 0)));
    int32_t speed = 0;
    int32_t headingFP = 0;
    Level->GetFighterByObjectId(1)->GetMoveInfo(speed, headingFP);
    EXPECT_EQ(speed, 321);
    EXPECT_EQ(headingFP, 90000);
    EXPECT_THAT(View.Events, ElementsAre("OnFixedFighterLaunched", "OnFixedFighterLaunched", "OnModuleActivated"));
}

} // namespace
