/*
 * Checks what a turret does with its values: how fast it fires, how chances, boosts and disabling
 * affect the shots, and how shells, beams and rockets deliver their damage. The helpers build a
 * set of values for each fire type, AddTurret puts it on a ship, and the tests then tick the level
 * and read damage, events and saved state. Amounts ending in FP are in thousandths, and fractions
 * are carried from tick to tick, so the expected totals depend on the exact number of ticks.
 * Appearance rows are chosen by index, which ties the helpers to the order of the rows in the
 * constructor.
 */
#include <gmock/gmock.h>

#include "Logic/level/combat/LogicTurret.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "support/logic/CombatFixture.h"

using testing::Contains;
using testing::ElementsAre;
using FireType = LogicTurretValues::TurretFireType;

namespace {

class LogicTurretTest : public CombatFixture {
protected:
    LogicTurretTest() {
        Tables.Row("fighters", "Rocket MoveScript=5 MaxHealth=1 Radius=50")
            .Row("turret_appearances", "Launcher RocketFighter=Rocket LaunchFx=smoke AOEImpactFx=blast")
            .Row("turret_appearances", "Misfit RocketFighter=Dummy");
        Start();
    }

    /// How many shots each of the next ticks brings.
    std::vector<int32_t> ShotsPerTick(int32_t ticks) {
        std::vector<int32_t> shots;
        for (int32_t i = 0; i < ticks; ++i) {
            // The view counts from the start of the test, so each tick's share is the difference.
            const int32_t before = View.Count("OnProjectileFired");
            Tick();
            shots.push_back(View.Count("OnProjectileFired") - before);
        }
        return shots;
    }

    static LogicTurretValues CannonEvery(int32_t ticks) {
        LogicTurretValues values = Cannon();
        values.FiringFrequencyTicks = ticks;
        return values;
    }

    static LogicTurretValues Launcher(int32_t appearance = 1) {
        // The long period leaves room for a single shot, so a test can follow one rocket without a
        // second one interfering.
        LogicTurretValues values = CannonEvery(1000);
        values.FireType = FireType::Rocket;
        values.Appearance = &LogicDataTables::Instance->m_lstTurretAppearances[appearance];
        values.ProjectileSpeed = 2000;
        // Differs from the MaxHealth=1 of the rocket's row, which shows which of the two a rocket
        // gets.
        values.RocketHealth = 50;
        return values;
    }

    static LogicTurretValues Beam() {
        LogicTurretValues values = Cannon();
        values.FireType = FireType::Beam;
        // Damage is per second, so a tick starts at 5000 / 10 = 500 thousandths. The ramp adds
        // (105000 - 5000) / 2 = 50000 a tick, which is 5 points more damage on each tick than on
        // the one before.
        values.BeamBaseDamageFP = 5000;
        values.DamageFP = 105000;
        values.BeamDamageRampupTicks = 2;
        values.BeamSwitchTargetTicks = 2;
        return values;
    }

    /// Every number differs, so that two swapped fields show.
    static LogicTurretValues AllDifferent() {
        // Filled in by position, so the list has to follow the order in which the fields are
        // declared.
        return {FireType::Beam,
                1,
                2,
                3,
                4,
                5,
                6,
                7,
                8,
                9,
                10,
                11,
                12,
                13,
                14,
                15,
                16,
                17,
                18,
                &LogicDataTables::Instance->m_lstTurretAppearances[2],
                19,
                20};
    }

    static LogicTurretValues Restored(const std::vector<uint8_t>& bytes) {
        return LoadOne<LogicTurretValues>(*SaveBuffer<LogicTurretValuesSaveData>(bytes));
    }
};

TEST_F(LogicTurretTest, DamageTakesTheCriticalBonusBeforeTheStealthModifier) {
    LogicTurretValues values;
    values.DamageFP = 12345;
    values.CriticalDamageExtraPctFP = 50000;
    values.DamageVsStealthedModifier = 80;
    // 12345 with half as much again is 18517, cut to 18. Of that, 80 percent is 14814, cut to 14;
    // without the bonus it is 9876, cut to 9.
    EXPECT_EQ(values.GetDamageAmounts(true).Unstealthed, 18);
    EXPECT_EQ(values.GetDamageAmounts(true).Stealthed, 14);
    EXPECT_EQ(values.GetDamageAmounts(false).Stealthed, 9);
}

TEST_F(LogicTurretTest, ValuesSurviveSavingAndRefuseUnknownNumbers) {
    EXPECT_EQ(Restored(SaveToBytes(AllDifferent())), AllDifferent());
    EXPECT_FALSE(AllDifferent().IsDefaultWeakTurret());
    EXPECT_TRUE(Restored(SaveToBytes(LogicTurretValues::NullStats)).IsDefaultWeakTurret());

    LogicTurretValuesSaveDataT record;
    // The rows end at index 2, so 3 is the first index refused.
    record.Appearance = 3;
    EXPECT_THROW(Restored(PackToBytes(record)), std::out_of_range);
    // Made valid again, so that the second throw can come only from the fire type.
    record.Appearance = 0;
    record.TurretFireType = 3;
    EXPECT_THROW(Restored(PackToBytes(record)), std::out_of_range);
}

TEST_F(LogicTurretTest, ChecksumWeighsItsTermsByOwnerAndIndex) {
    // Take up ids 0 and 1, so that the turret's ship gets id 2, the number found in the names of
    // the dumped values.
    AddDummy({9000, 0});
    AddDummy({9000, 0});
    const LogicTurret& turret = AddTurret(AllDifferent());
    int32_t h = 0;
    turret.CalculateChecksum(h, 1, 2);
    const int32_t values =
        4 * (1 + 2 + 3 + 6 + 45 + 70 + 11 + 12 + 13 + 14 + 16 + 18 + 4 + 2 + 20) + 7 + 8 + 5 + 17 + 15;
    const int32_t targeting = 1 + 7 + 11 + 2 + 1 + 1 + 2 * 2;
    EXPECT_EQ(h, values + targeting - 5 - 1);
    EXPECT_EQ(Dumped("TRT_2_0_ADAMT"), 17);
    EXPECT_EQ(Dumped("TARGET_AAGL_2_0_0"), 2);
    EXPECT_EQ(Dumped("TRTOBJ_0_2_LBTID"), -1);
}

TEST_F(LogicTurretTest, FiresAtOnceAndThenOnceAPeriod) {
    AddTurret(CannonEvery(3));
    AddDummy({1000, 0});
    // There is no wait before the first shot; after it, shots fall on ticks 4 and 7.
    EXPECT_THAT(ShotsPerTick(7), ElementsAre(1, 0, 0, 1, 0, 0, 1));
}

TEST_F(LogicTurretTest, BoostAndDecayScaleThePace) {
    // A period of 0 still means one shot a tick at normal pace, which makes changes of pace easy
    // to read.
    LogicTurret& turret = AddTurret(CannonEvery(0));
    AddDummy({1000, 0});

    turret.SetDecay(500, 4);
    // At half pace a shot needs two ticks. The decay ends after four, and the fifth tick is back
    // to normal.
    EXPECT_THAT(ShotsPerTick(5), ElementsAre(0, 1, 0, 1, 1));
    turret.SetBoost(1500, 100);
    // A boost of equal strength replaces the running one even if it is shorter, while the weaker
    // one on the next line is ignored. Either of the 100s would keep the faster pace going past
    // the fourth tick.
    turret.SetBoost(1500, 4);
    turret.SetBoost(1499, 100);
    EXPECT_THAT(ShotsPerTick(5), ElementsAre(1, 2, 1, 2, 1));
    EXPECT_THAT(View.Only("Set"),
                ElementsAre("SetDecayIndicatorVisible true", "SetDecayIndicatorVisible false",
                            "SetAttackBoostIndicatorVisible true", "SetAttackBoostIndicatorVisible false"));

    turret.SetBoost(2000, 3);
    turret.SetDecay(500, 2);
    // Double and half pace cancel out for two ticks, the boost acts alone on the third, and then
    // both are over.
    EXPECT_THAT(ShotsPerTick(4), ElementsAre(1, 1, 2, 1));
}

TEST_F(LogicTurretTest, ADisabledTurretDropsItsTargetAndHoldsItsBoost) {
    LogicTurret& turret = AddTurret(CannonEvery(0));
    AddDummy({1000, 0});
    Tick();
    turret.SetBoost(2000, 1);
    turret.DisableForTicks(1);
    // A shorter disabling must not cut short the one that is running.
    turret.DisableForTicks(0);
    EXPECT_THAT(ShotsPerTick(2), ElementsAre(0, 0));
    EXPECT_FALSE(turret.TargetComponent().HasAnyTargetId());
    EXPECT_THAT(View.Only("SetDisabled"),
                ElementsAre("SetDisabledIndicatorVisible true", "SetDisabledIndicatorVisible false"));
    // The boost had one tick to run and still has it: time spent disabled is not taken off.
    EXPECT_THAT(ShotsPerTick(2), ElementsAre(2, 1));
}

TEST_F(LogicTurretTest, ChancesAreSavedUpEvenWithoutATarget) {
    LogicTurretValues values = CannonEvery(1);
    values.CriticalChanceFP = 25000;
    values.StunChanceFP = 30000;
    AddTurret(values);
    Tick();
    // Far enough away that the first shell is still in flight when the last is fired, so that all
    // six can be inspected.
    AddDummy({2900, 0});

    // The failed search sleeps through tick 6, so the shots fall on ticks 7 to 12.
    TickTo(12);
    std::vector<bool> critical;
    std::vector<bool> stunning;
    for (const LogicProjectile* shot : Level->SortedProjectiles) {
        critical.push_back(shot->IsCritical());
        stunning.push_back(shot->IsStunning());
    }
    // A quarter is saved up on each tick from the first, so every fourth is critical: 4, 8 and 12,
    // of which 8 and 12 have shots. The stun chance of 30 percent passes 100 on ticks 4, 7 and 10,
    // carrying 20 and then 10 over.
    EXPECT_THAT(critical, ElementsAre(false, true, false, false, false, true));
    EXPECT_THAT(stunning, ElementsAre(true, false, false, true, false, false));
}

TEST_F(LogicTurretTest, ABeamRampsUpWithoutLimitAndStartsOverOnANewTarget) {
    AddTurret(Beam());
    LogicFighter& first = AddDummy({1000, 0});
    const LogicFighter& second = AddDummy({2000, 0});

    // After two ticks of switching: 0.5, 5.5, 10.5 and 15.5 a tick, with the halves carried.
    for (const int32_t total : {0, 0, 0, 6, 16, 32}) {
        Tick();
        EXPECT_EQ(DamageTo(first), total) << "tick " << Level->CurrentTick;
    }
    first.DestroyObject();
    // Two ticks of switching, then 0.5 and 5.5. Had the ramp carried over from the first target,
    // the total would be far higher.
    Tick(4);
    EXPECT_EQ(DamageTo(second), 6);
    EXPECT_EQ(View.Count("OnProjectileFired"), 0);
    // 32 on the first target and 6 on the second; a beam scores damage without firing any
    // projectile.
    EXPECT_EQ(Level->GetParticipant(kUs).TotalDamageInflicted, 38);
}

TEST_F(LogicTurretTest, ABeamScalesItsRemainderWithTheStealthModifier) {
    LogicTurretValues values = Beam();
    // With no ramp the beam stays at its base of 500 a tick, and with no switching time it hurts
    // from the first tick.
    values.BeamDamageRampupTicks = 0;
    values.BeamSwitchTargetTicks = 0;
    values.DamageVsStealthedModifier = 150;
    AddTurret(values);
    const LogicFighter& ghost = AddDummy({1000, 0}, "Ghost");
    Tick(2);
    // 500 becomes 750, and 750 + 500 becomes 1875.
    EXPECT_EQ(DamageTo(ghost), 1);
    EXPECT_EQ(Dumped("TRTOBJ_0_0_BDRFP"), 875);
}

TEST_F(LogicTurretTest, ARocketCarriesTheShotToItsTargetAndBlasts) {
    LogicTurretValues values = Launcher();
    // At 100 percent each chance comes true on the very first shot, so one rocket shows all the
    // effects.
    values.CriticalChanceFP = values.StunChanceFP = values.AreaDamageChanceFP = 100000;
    values.CriticalDamageExtraPctFP = 50000;
    values.StunDurationTicks = 20;
    values.AreaDamageRange = 400;
    values.AreaDamageFP = 4000;
    values.DamageVsStealthedModifier = 50;
    AddTurret(values);
    const LogicFighter& target = AddDummy({1000, 0});
    const LogicFighter& bystander = AddDummy({1000, 300}, "Ghost");
    Tick();
    EXPECT_THAT(Listener.Events, ElementsAre("PlayEffectAtPosition smoke 0 0"));
    // The ship and the two dummies hold ids 0 to 2, so the rocket is 3.
    LogicFighter& rocket = *Level->GetFighterByObjectId(3);
    EXPECT_EQ(rocket.MaxHP(), 50);
    EXPECT_EQ(rocket.CurrentHP(), 50);
    // The blast is reported to the rocket's own view, so it has to be attached while the rocket is
    // in flight.
    rocket.Listener = &View;

    Tick(4);
    // A speed of 2000 a second is 200 a tick.
    EXPECT_EQ(rocket.GetPosition(), LogicVector2(800, 0));
    Tick();
    EXPECT_FALSE(Exists(3));
    // The direct hit with its critical bonus, plus the blast, which reaches the target as well.
    // The stealthed bystander gets half of the 4, and no stun, which goes with the direct hit
    // alone.
    EXPECT_EQ(DamageTo(target), 15 + 4);
    EXPECT_EQ(DamageTo(bystander), 2);
    EXPECT_TRUE(target.IsDisabled());
    EXPECT_FALSE(bystander.IsDisabled());
    EXPECT_THAT(View.Events, Contains("PlayEffectWithAOEScale blast 400"));
}

TEST_F(LogicTurretTest, ARocketThatLosesItsTargetVanishesWithoutABlast) {
    LogicTurretValues values = Launcher();
    values.AreaDamageChanceFP = 100000;
    // Large enough to reach the bystander from anywhere on the rocket's way, so its unhurt state
    // proves that there was no blast.
    values.AreaDamageRange = values.AreaDamageFP = 4000;
    AddTurret(values);
    LogicFighter& target = AddDummy({1000, 0});
    const LogicFighter& bystander = AddDummy({1100, 0});
    Tick(2);
    target.DestroyObject();
    Tick();
    EXPECT_FALSE(Exists(3));
    EXPECT_EQ(DamageTo(bystander), 0);
}

TEST_F(LogicTurretTest, WithoutAProperRocketRowTheShotIsOnlyCounted) {
    AddTurret(Launcher(0));
    // This row does name a fighter, but one that does not move as a rocket. Both turrets report
    // their shot, and no object with the next free id, 3, appears.
    AddTurret(Launcher(2));
    AddDummy({1000, 0});
    EXPECT_THAT(ShotsPerTick(2), ElementsAre(2, 0));
    EXPECT_FALSE(Exists(3));
}

TEST_F(LogicTurretTest, EveryFireTypeRunsOnAlikeAfterAReload) {
    AddDummy({2500, 300});
    for (LogicTurretValues values : {Cannon(), Launcher(), Beam()}) {
        // Replaces the launcher's long period too, so that rockets keep being fired during the
        // whole run.
        values.FiringFrequencyTicks = 3;
        values.CriticalChanceFP = 31000;
        values.StunChanceFP = 43000;
        values.AreaDamageChanceFP = 57000;
        values.AreaDamageRange = values.AreaDamageFP = 2000;
        values.DamageVsStealthedModifier = 50;
        values.StunDurationTicks = 2;
        LogicTurret& turret = AddTurret(values);
        // Boost, decay and disabling all run at the first reload, and they end one after another
        // during the later stretches.
        turret.SetBoost(1700, 20);
        turret.SetDecay(900, 30);
        turret.DisableForTicks(1);
    }
    for (int32_t i = 0; i < 5; ++i) {
        // Five stretches of 13 ticks outlast the boost and the decay. As 13 is no multiple of the
        // firing period, the reloads do not keep meeting the turrets at the same point of it.
        ExpectSameAfterReload(13);
    }
}

} // namespace
