/*
 * Fires projectiles from table rows and from turrets and follows them to their impact. A homing
 * shot moves towards its target in each tick and deals its damage on arrival, while an area shell
 * keeps to the point it was aimed at. Speeds are in units per second, so a speed of 1000 covers
 * 100 units in a tick. The last test feeds altered save records to the loader and expects it to
 * refuse values that do not suit the row.
 */
#include <gmock/gmock.h>

#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "support/logic/CombatFixture.h"

using testing::ElementsAre;

namespace {

class LogicProjectileTest : public CombatFixture {
protected:
    LogicProjectileTest() {
        Tables.Row("projectiles", "Bolt InitialSpeed=1000 Damage=7|9")
            .Row("projectiles", "Torpedo InitialSpeed=100 MaxSpeed=400 SpeedIncrPerSecond=1500 Damage=30")
            .Row("projectiles", "Shell InitialSpeed=1000 Damage=20 DamageRange=300 IsAOE=1")
            .Row("turret_appearances", "Plain AOEImpactFx=blast");
        Start();
    }

    /// Fires from the origin.
    LogicProjectile& Fire(std::string_view row, const LogicGameObject& target, int32_t level = 0) {
        const LogicProjectileData& data = *LogicDataTables::Instance->m_lstProjectiles.FindByName(row);
        LogicProjectile& shot =
            LogicProjectile::LaunchProjectile(data, AddFighter("Dummy", kUs, {0, 0}), target, level, 0);
        // Set after the launch, so View records what happens from then on.
        shot.Listener = &View;
        return shot;
    }
};

TEST_F(LogicProjectileTest, HomesOnItsTargetAndDealsTheDamageOfItsLevel) {
    LogicFighter& target = AddDummy({0, 300});
    const LogicProjectile& bolt = Fire("Bolt", target, 1);
    Tick();
    // The first pair is the place reached in this tick, the second lies one step further on.
    EXPECT_THAT(View.Events, ElementsAre("UpdateClientPrediction 0 100 0 200"));

    // A plain move is followed: the shot turns at (0, 100) and needs four more ticks for the 400
    // units.
    target.SetPosition({-400, 100});
    Tick(3);
    EXPECT_EQ(bolt.GetPosition(), LogicVector2(-300, 100));
    EXPECT_EQ(bolt.HeadingAngleFP(), 90000);
    EXPECT_EQ(DamageTo(target), 0);
    Tick();
    EXPECT_EQ(DamageTo(target), 9);
    EXPECT_EQ(target.LastDamagedByPlayerID, kUs);
    EXPECT_TRUE(Level->SortedProjectiles.empty());
}

TEST_F(LogicProjectileTest, AcceleratesFromItsFirstTick) {
    const LogicProjectile& torpedo = Fire("Torpedo", AddDummy({0, 1000}));
    // The speed rises by 150 a tick before the move: 250, then 400 at the limit, so the steps are
    // 25, 40 and 40.
    for (const int32_t y : {25, 65, 105}) {
        Tick();
        EXPECT_EQ(torpedo.GetPosition(), LogicVector2(0, y));
    }
}

TEST_F(LogicProjectileTest, HitsAtOnceFromRightBesideItsTarget) {
    const LogicFighter& target = AddDummy({19, 0});
    // The first step of 25 is longer than the 19 units to the target.
    Fire("Torpedo", target);
    Tick();
    EXPECT_EQ(DamageTo(target), 30);
}

TEST_F(LogicProjectileTest, AnAreaShellLandsWhereItWasAimed) {
    LogicFighter& target = AddDummy({0, 500});
    const LogicFighter& bystander = AddDummy({300, 500});
    Fire("Shell", target);
    // 301 units from the point of impact, just outside the range of 300, while the bystander
    // stands exactly on its edge and is hit.
    target.SetPosition({0, 801});
    Tick(4);
    EXPECT_EQ(DamageTo(bystander), 0);
    Tick();
    EXPECT_EQ(DamageTo(bystander), 20);
    EXPECT_EQ(DamageTo(target), 0);
    EXPECT_THAT(View.Only("On"), ElementsAre("OnImpact 300", "OnObjectDestroyed"));
}

TEST_F(LogicProjectileTest, ATurretShotStunsAndTellsStealthApart) {
    LogicTurretValues values = Cannon();
    // Long enough to keep the turret to a single shot during the test.
    values.FiringFrequencyTicks = 100;
    // 100000 is 100 percent in thousandths, so the outcome does not hang on a random draw.
    values.CriticalChanceFP = values.StunChanceFP = values.CriticalDamageExtraPctFP = 100000;
    values.StunDurationTicks = 10;
    values.DamageVsStealthedModifier = 25;
    AddTurret(values);
    const LogicFighter& ghost = AddDummy({0, 200}, "Ghost");
    Tick(5);
    EXPECT_EQ(DamageTo(ghost), 5);
    // One of the 10 ticks has already been counted down.
    EXPECT_EQ(ghost.DisableTimer, 9);
}

TEST_F(LogicProjectileTest, ATurretShotStillBlastsWhenShipAndTargetAreGone) {
    LogicTurretValues values = Cannon();
    values.AreaDamageChanceFP = 100000;
    values.AreaDamageRange = 150;
    values.AreaDamageFP = 6000;
    LogicBattleship& ship = AddTurret(values).OwnerShip;
    LogicFighter& target = AddDummy({0, 500});
    // Exactly 150 units from where the target stood, so the blast reaches it only if the shot
    // still ends at that place.
    const LogicFighter& bystander = AddDummy({0, 650});
    Tick();
    Level->SortedProjectiles[0]->Listener = &View;
    ship.DestroyObject();
    target.DestroyObject();

    Tick(9);
    EXPECT_EQ(DamageTo(bystander), 0);
    Tick();
    // AreaDamageFP is in thousandths: 6000 deals 6.
    EXPECT_EQ(DamageTo(bystander), 6);
    EXPECT_THAT(View.Only("PlayEffect"), ElementsAre("PlayEffectWithAOEScale blast 150"));
}

TEST_F(LogicProjectileTest, ExpiresHarmlesslyWhenItsTargetTeleports) {
    LogicFighter& target = AddDummy({0, 500});
    Fire("Bolt", target);
    // Unlike SetPosition, a teleport breaks the pursuit, and the shot ends within a tick with an
    // impact of range 0.
    target.TeleportTo({6000, 0});
    ExpectSameAfterReload(1);
    EXPECT_TRUE(Level->SortedProjectiles.empty());
    EXPECT_EQ(DamageTo(target), 0);
    EXPECT_THAT(View.Only("OnImpact"), ElementsAre("OnImpact 0"));
}

TEST_F(LogicProjectileTest, RefusesARecordThatItsRowCannotServe) {
    const std::vector<uint8_t> saved = SaveToBytes(Fire("Bolt", AddDummy({0, 500})));
    const auto loadWith = [&saved](auto change) {
        LogicProjectileSaveDataT record;
        // Unpacks a new copy from the same bytes, so a case differs from the valid record in one
        // field alone.
        SaveBuffer<LogicProjectileSaveData>(saved)->UnPackTo(&record);
        change(record);
        LogicProjectile loaded(LogicDataTables::Instance->m_lstProjectiles[0], 0, kNoTeam);
        // The packed bytes are a temporary that lives until the end of this statement, so the
        // loading has to happen within it.
        loaded.LoadFromFB(*SaveBuffer<LogicProjectileSaveData>(PackToBytes(record)));
    };
    // Bolt lists damage for levels 0 and 1, which makes 2 and -1 the nearest levels to be refused.
    EXPECT_NO_THROW(loadWith([](auto& record) { record.UpgradeLevel = 1; }));
    EXPECT_THROW(loadWith([](auto& record) { record.UpgradeLevel = 2; }), SaveRecordError);
    EXPECT_THROW(loadWith([](auto& record) { record.UpgradeLevel = -1; }), SaveRecordError);
    EXPECT_THROW(loadWith([](auto& record) { record.Stun = true; }), SaveRecordError);
    EXPECT_THROW(loadWith([](auto& record) { record.ExtraAOEDamage = true; }), SaveRecordError);
}

} // namespace
