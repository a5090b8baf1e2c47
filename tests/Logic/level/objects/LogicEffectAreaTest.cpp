/*
 * Places an effect area at the origin and checks whom it gathers and what it does to them: damage,
 * healing, disabling, slowing, pulling, shielding and spawning. StartWith adds the test's cells to
 * a common row, starts the level and returns an area owned by kFriend that by default targets
 * enemies. The first tick gathers the objects in reach, and the list is then kept until the next
 * refresh. Damage is counted in thousandths, with one remainder kept by the area, so results
 * depend on the order of the targets. A tick is 100 ms.
 */
#include <gmock/gmock.h>

#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "support/logic/LevelFixture.h"
#include "support/logic/RecordedView.h"

using testing::ElementsAre;

namespace {

constexpr int64_t kFriend = 1;
constexpr int64_t kEnemy = 2;

class LogicEffectAreaTest : public LevelFixture {
protected:
    LogicEffectAreaTest() {
        // The defaults come to 100 ticks of life and a refresh every 5 ticks. StartWith names the
        // same row again, so a test changes just the cells it gives and keeps the others.
        Tables
            .Row("effect_areas", R"(Area Radius=1000 LifetimeMs=10000 UpdateAffectedObjectsPeriodMs=500
                                      TargetsFighters=1 TargetsBS=1 TargetEnemy=1)")
            .Row("weapons", "Gun FiringRange=10")
            .Row("fighters", "Sentry MaxHealth=100 MoveScript=3 PrimaryWeapon=Gun SecondaryWeapon=Gun")
            .Row("fighters", "Drone MaxHealth=100 MoveScript=1");
    }

    /// Starts the level with a friendly area at the origin, which has these further cells.
    LogicEffectArea& StartWith(const std::string& cells) {
        Tables.Row("effect_areas", "Area " + cells);
        // The rows are read for the new level, so they must be set before it starts. Tests that
        // loop over cases call this repeatedly and get a fresh level each time.
        Start();
        AddPlayer(kFriend);
        AddPlayer(kEnemy);
        return AddEffectArea("Area", kFriend, {0, 0});
    }

    /// Boosts and decays are private to what they act on, but show in its record.
    template <class Record, class Object>
    static typename Record::NativeTableType RecordOf(const Object& object) {
        // Goes the way of a real save: the object is written to bytes and unpacked, so the values
        // seen are those that a reload would get.
        typename Record::NativeTableType record;
        SaveBuffer<Record>(SaveToBytes(object))->UnPackTo(&record);
        return record;
    }
};

TEST_F(LogicEffectAreaTest, ActsForItsLifetimeAfterItsWarmUp) {
    // The id is copied because the area is gone by the end of the test.
    const int32_t areaId = StartWith("InitializeTimeMs=300 LifetimeMs=400 DamagePerSecOrOneOff=20").ObjectID;
    const LogicFighter& buoy = AddFighter("Buoy", kEnemy, {0, 0});

    // Three ticks of warm-up do nothing, and the 4 ticks of life follow, each dealing 2 points.
    // The area disappears in tick 7, the last that deals damage.
    Tick(3);
    EXPECT_EQ(buoy.CurrentHP(), 100);
    Tick(3);
    EXPECT_NE(Level->GetGameObjectById(areaId), nullptr);
    Tick();
    EXPECT_EQ(Level->GetGameObjectById(areaId), nullptr);
    EXPECT_EQ(buoy.CurrentHP(), 92);
    EXPECT_EQ(Level->GetParticipant(kFriend).TotalDamageInflicted, 8);
}

TEST_F(LogicEffectAreaTest, GathersItsSideFightersFirstAndKeepsThemUntilTheNextRefresh) {
    const LogicEffectArea& area = StartWith("DamagePerSecOrOneOff=10");
    // The centre lies outside the radius of 1000, but the hull reaches 600 units towards the area,
    // to 900.
    const LogicBattleship& ship = AddShip(kEnemy, {0, 1500});
    // A Buoy has a radius of 100, so 1100 just touches the area and 1101 does not.
    LogicFighter& inside = AddFighter("Buoy", kEnemy, {1100, 0});
    AddFighter("Buoy", kEnemy, {-1101, 0});
    AddFighter("Buoy", kFriend, {0, 0});

    Tick();
    // The fighter comes first although the battleship was added before it.
    EXPECT_THAT(area.AffectedObjects, ElementsAre(inside.ObjectID, ship.ObjectID));
    inside.SetPosition({2000, 0});
    Tick(10);
    // It moved away after tick 1 but stays on the list until the refresh in tick 6, so ticks 1 to
    // 5 take one point each.
    EXPECT_EQ(inside.CurrentHP(), 95);
}

TEST_F(LogicEffectAreaTest, CoversItsSectorWithoutARadiusAndNeverMoreThanTheNeighbours) {
    // A radius of 0 stands for the whole sector, which holds the Buoy at 2500. However large the
    // radius, the area looks no further than the sectors next to its own, so the third Buoy is out
    // of reach.
    for (const auto& [radius, reached] : {std::pair{"Radius=0", 1u}, std::pair{"Radius=30000", 2u}}) {
        const LogicEffectArea& area = StartWith(radius);
        AddFighter("Buoy", kEnemy, {2500, 0});
        AddFighter("Buoy", kEnemy, CenterOf(1, 0));
        AddFighter("Buoy", kEnemy, CenterOf(2, 0));
        Tick();
        EXPECT_EQ(area.AffectedObjects.size(), reached) << radius;
    }
}

TEST_F(LogicEffectAreaTest, CarriesOneDamageRemainderFromShipToShip) {
    StartWith("DamagePerSecOrOneOff=15");
    const LogicFighter& first = AddFighter("Buoy", kEnemy, {500, 0});
    const LogicFighter& second = AddFighter("Buoy", kEnemy, {-500, 0});
    // Each tick 1500 thousandths are due per ship. The first loses 1 and leaves 500, with which
    // the second reaches 2000 and loses 2. After 4 ticks that makes 4 and 8.
    Tick(4);
    EXPECT_EQ(first.CurrentHP(), 96);
    EXPECT_EQ(second.CurrentHP(), 92);
}

TEST_F(LogicEffectAreaTest, ScalesItsRemainderTooAgainstBattleships) {
    StartWith("DamagePerSecOrOneOff=30 DamageFactorVsBS=50");
    const LogicBattleship& ship = AddShip(kEnemy, {0, 0});
    // 1500, 1750, 1875 and 1937 thousandths are due: never a second point.
    Tick(4);
    EXPECT_EQ(ship.CurrentHP(), 996);
}

TEST_F(LogicEffectAreaTest, HealsFightersButNotBattleships) {
    StartWith("DamagePerSecOrOneOff=-15 TargetEnemy=0 TargetFriendly=1");
    LogicFighter& buoy = AddFighter("Buoy", kFriend, {0, 0});
    buoy.SetHP(50);
    // The remainder works for healing too: 1, 2 and 1 points make 4.
    Tick(3);
    EXPECT_EQ(buoy.CurrentHP(), 54);

    LogicBattleship& ship = AddShip(kFriend, {0, 0});
    ship.SetHP(50);
    // Ten ticks include a refresh, so the battleship added late is certainly on the list.
    Tick(10);
    EXPECT_EQ(ship.CurrentHP(), 50);
}

TEST_F(LogicEffectAreaTest, DisablesShipsAndOnlyTheTurretsItCovers) {
    StartWith("CustomEffect=Disable CustomEffectStrength=3000");
    LogicBattleship& ship = AddShip(kEnemy, {0, 1300});
    ship.EquipDefaultTurrets();
    const LogicFighter& buoy = AddFighter("Buoy", kEnemy, {0, 0});

    Tick(2);
    // 3000 ms are 30 ticks, of which 29 are left after the second tick.
    EXPECT_EQ(ship.DisableTimer, 29);
    EXPECT_EQ(buoy.DisableTimer, 29);
    // The hull reaches into the area, so the ship is affected, but each turret is judged by its
    // own position. A timer below zero means that this one was not disabled.
    EXPECT_LT(ship.Turrets[0]->DisableTimer, 0);
    EXPECT_EQ(ship.Turrets[1]->DisableTimer, 29);
}

TEST_F(LogicEffectAreaTest, ChangesThePaceOfWeaponsAndTurretsByItsEffect) {
    const struct {
        const char* Effect;
        int32_t Boost;
        int32_t WeaponDecay;
        int32_t TurretDecay;
    } cases[] = {{"DecreaseFiringTime", 700, 0, 0}, {"Decay", 0, 700, 0}, {"Slowdown", 0, 700, 700}};

    for (const auto& [effect, boost, weaponDecay, turretDecay] : cases) {
        SCOPED_TRACE(effect);
        StartWith(std::string("CustomEffectStrength=700 CustomEffect=") + effect);
        LogicBattleship& ship = AddShip(kEnemy, {0, 0});
        ship.EquipDefaultTurrets();
        const LogicFighter& sentry = AddFighter("Sentry", kEnemy, {0, 0});
        Tick();

        for (const LogicWeapon* weapon : {sentry.PrimaryWeapon.get(), sentry.SecondaryWeapon.get()}) {
            EXPECT_EQ(RecordOf<LogicWeaponSaveData>(*weapon).BoostStrengthFP, boost);
            EXPECT_EQ(RecordOf<LogicWeaponSaveData>(*weapon).DecayStrengthFP, weaponDecay);
        }
        EXPECT_EQ(RecordOf<LogicTurretSaveData>(*ship.Turrets[0]).BoostStrengthFP, boost);
        EXPECT_EQ(RecordOf<LogicTurretSaveData>(*ship.Turrets[0]).DecayStrengthFP, turretDecay);
    }
}

TEST_F(LogicEffectAreaTest, OnlyASlowdownHoldsAFighterBack) {
    Tables.Row("fighters", "Drone MaxForwardSpeed=100 SpeedWhenFacingAwayFromTarget=100");
    // The Drone flies 10 units a tick. Of 10 steps a slowdown to 400 thousandths leaves 4, hence
    // 40 units against 100.
    for (const auto& [effect, flown] : {std::pair{"Slowdown", 40}, std::pair{"Decay", 100}}) {
        StartWith(std::string("CustomEffectStrength=400 CustomEffect=") + effect);
        // The Drone needs an enemy to fly towards, or it would not move under either effect.
        AddFighter("Buoy", kFriend, {0, 2000});
        const LogicFighter& drone = AddFighter("Drone", kEnemy, {0, 0});
        Tick(3);
        ExpectSameAfterReload(7);
        EXPECT_EQ(drone.GetPosition(), LogicVector2(0, flown)) << effect;
    }
}

TEST_F(LogicEffectAreaTest, PullsEvenADisabledFighterUntilTheAreaIsGone) {
    LogicEffectArea& area = StartWith("CustomEffect=PullToCenter CustomEffectStrength=30");
    LogicFighter& drone = AddFighter("Drone", kEnemy, {900, 0});
    // Disabled for longer than the test runs, the fighter cannot move by itself, so the distance
    // covered is the pull alone: 10 ticks of 30 units.
    drone.DisableForTicks(100);

    Tick(2);
    ExpectSameAfterReload(8);
    EXPECT_EQ(drone.GetPosition(), LogicVector2(600, 0));

    area.DestroyObject();
    Tick();
    EXPECT_EQ(drone.GetPosition(), LogicVector2(600, 0));
    // The effect is held by the fighter, so the tick after the area's end has to remove it there
    // as well.
    EXPECT_TRUE(drone.GetMovementComponent().MovementEffects.empty());
}

TEST_F(LogicEffectAreaTest, ShieldPaysWithItsLifetimeAndLetsTheRestThrough) {
    LogicEffectArea& shield = StartWith("CustomEffect=AreaShield CustomEffectStrength=200 InitializeTimeMs=500");
    RecordedView view;
    shield.Listener = &view;
    LogicBattleship& ship = AddShip(kFriend, {0, 0});
    // Returns the ship's total loss so far, not that of the single hit.
    const auto hitAt = [&ship](LogicVector2 position, int32_t damage) {
        ship.ApplyDamageAtPosition(position, damage, nullptr, LogicGameObject::DamageType::DirectWeapon, 0);
        return 1000 - ship.CurrentHP();
    };

    EXPECT_EQ(hitAt({0, 999}, 50), 0);
    // 50 of the shield's 200 points are a quarter, which costs a quarter of its 100 ticks. No tick
    // has run, so the shield works even before its warm-up is over.
    EXPECT_EQ(shield.GetLifetimeTicksRemaining(), 75);
    // The edge itself, at 1000, is not covered.
    EXPECT_EQ(hitAt({0, 1000}, 1), 1);
    // The shield has 150 points left, so 150 of the 300 get through, on top of the 1 lost before.
    EXPECT_EQ(hitAt({0, 0}, 300), 151);
    EXPECT_EQ(hitAt({0, 0}, 10), 161);
    // The two hits that the shield absorbed were reported; the one outside and the one after its
    // end were not.
    EXPECT_EQ(view.Events.size(), 2u);

    Tick(6);
    EXPECT_TRUE(Level->SortedAreaShields.empty());
}

TEST_F(LogicEffectAreaTest, SpawnsOnItsFirstTickAndThenOnceAPeriod) {
    StartWith("UpdateAffectedObjectsPeriodMs=0 ShipSpawned=Buoy ShipSpawnPeriodMs=4000");
    Tick();
    // The spawn point comes from a generator with seed 1, which draws the angle first and then the
    // distance below the radius. Another order of the draws would give another point.
    LogicRandom rng(1);
    const int32_t angle = rng.Next(360);
    const int32_t distance = rng.Next(1000);
    ASSERT_NE(Level->GetFighterByObjectId(1), nullptr);
    EXPECT_EQ(Level->GetFighterByObjectId(1)->GetPosition(), LogicMath::VectorFromPolarCoords(angle, distance));

    TickTo(40);
    // The seed goes up by one with each spawn, so 1 means that there was no second spawn by tick
    // 40. It comes in tick 41, right after the reload.
    EXPECT_EQ(Level->RandomSeed(), 1);
    ExpectSameAfterReload(1);
    EXPECT_EQ(Level->RandomSeed(), 2);
}

TEST_F(LogicEffectAreaTest, FollowsItsShipAcrossSectorsAndEndsWithIt) {
    LogicEffectArea& area = StartWith("");
    const int32_t areaId = area.ObjectID;
    LogicBattleship& ship = AddShip(kFriend, {0, -2000});
    // Turned by 180 degrees, the offset (0, 1000) points to (0, -1000), which puts the area at
    // -3000.
    ship.GetMovementComponent().SetHeadingAngleFP(180000);
    area.AttachTo(ship, {0, 1000});

    ExpectSameAfterReload(1);
    EXPECT_EQ(area.GetPosition(), LogicVector2(0, -3000));
    // Following the ship also has to move the area into the sector that it now lies in.
    EXPECT_EQ(area.GetSector(), Level->HexGrid.GetSector(0, -1));

    ship.SetHP(0);
    Tick(2);
    EXPECT_EQ(Level->GetGameObjectById(areaId), nullptr);
}

} // namespace
