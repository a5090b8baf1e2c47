/*
 * Exercises a battleship's damage, stun, shield, hydrogen, abilities, checksum and record. The
 * tests start a level with a ship at the origin, act on it directly or by ticking the level, and
 * read the ship together with the events that its listener has recorded. Edited goes through the
 * save record instead: it writes a ship out, lets the test change the record and loads a second
 * ship from it, which reaches state without a setter and shows which records are refused. A tick
 * is 100 ms, and values ending in FP are thousandths.
 */
#include <gmock/gmock.h>

#include "Logic/level/ai/LogicAIHandler.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "support/logic/LevelFixture.h"
#include "support/logic/RecordedView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LogicBattleshipTest : public LevelFixture {
protected:
    LogicBattleshipTest() { Tables.Row("modules", "Idle CooldownMs=5000"); }

    /// Starts the level with one ship at the origin, whose passive ability has these cells.
    LogicBattleship& StartWithAbility(const std::string& cells, int32_t upgradeLevel = 0) {
        // Giving the Cruiser PassiveAbility=0 links it to the first ability row, the one added
        // here. Both rows must exist before the level starts.
        Tables.Row("passive_abilities", "Ability " + cells).Row("battleships", "Cruiser PassiveAbility=0");
        return StartWithShip(upgradeLevel);
    }

    LogicBattleship& StartWithShip(int32_t upgradeLevel = 0) {
        Start();
        LogicBattleship& ship = AddShip(1, {0, 0}, kNoTeam, "Cruiser", upgradeLevel);
        // Connected only after the ship was added, so View holds nothing from the ship's creation.
        ship.Listener = &View;
        return ship;
    }

    // Strikes the ship at its own position, by default without a dealer and without a stun.
    static void Hit(LogicShipBase& ship, int32_t damage, const LogicGameObject* dealer = nullptr, int32_t stun = 0) {
        ship.ApplyDamageAtPosition(ship.GetPosition(), damage, dealer, LogicGameObject::DamageType::DirectWeapon, stun);
    }

    /// A new ship loaded from the record of this one, after `edit` has changed the record.
    template <class Edit>
    static std::shared_ptr<LogicBattleship> Edited(const LogicBattleship& ship, Edit edit) {
        LogicBattleshipSaveDataT record;
        SaveBuffer<LogicBattleshipSaveData>(SaveToBytes(ship))->UnPackTo(&record);
        edit(record);
        // The copy belongs to no level until a test adds it to one. Whatever LoadFromFB throws
        // passes through to the caller.
        auto loaded = std::make_shared<LogicBattleship>(nullptr, false, kNoTeam, 0);
        loaded->LoadFromFB(*SaveBuffer<LogicBattleshipSaveData>(PackToBytes(record)));
        return loaded;
    }

    RecordedView View;
};

TEST_F(LogicBattleshipTest, CreditsDamageWithItsOverkillButNoneToTheDead) {
    LogicBattleship& ship = StartWithShip();
    const LogicBattleship& enemy = AddShip(2, {2000, 0});

    Hit(ship, 1300, &enemy);
    // The ship is already dead: neither its health nor the enemy's credit changes, yet the stun is
    // still applied.
    Hit(ship, 50, &enemy, 4);

    EXPECT_EQ(ship.CurrentHP(), -300);
    EXPECT_EQ(ship.LastDamagedByPlayerID, 2);
    // The full 1300 are credited, although the ship had just 1000 points left.
    EXPECT_EQ(Level->GetParticipant(2).TotalDamageInflicted, 1300);
    EXPECT_EQ(ship.DisableTimer, 4);
    EXPECT_THAT(View.Events,
                ElementsAre("OnHealthChanged 1300", "SetDisabledIndicatorVisible true", "OnGameObjectDisabled"));
}

TEST_F(LogicBattleshipTest, TakesDamageFromAnOwnerThatIsNoParticipant) {
    LogicBattleship& ship = StartWithShip();
    LogicBattleship& boss = AddShip(0, {2000, 0});
    // No participant has the id -1, so there is nobody to credit; the damage and the dealer's id
    // must still be recorded.
    boss.OwnerPlayerId = -1;

    Hit(ship, 10, &boss);

    EXPECT_EQ(ship.CurrentHP(), 990);
    EXPECT_EQ(ship.LastDamagedByPlayerID, -1);
}

TEST_F(LogicBattleshipTest, IsHealedOnlyThroughSetHPAndOnlyToItsMaximum) {
    LogicBattleship& ship = StartWithShip(1);
    Hit(ship, 200);
    // Negative damage is no way to heal: the health stays at 1000, below the 1200 of upgrade level
    // 1.
    Hit(ship, -50);
    EXPECT_EQ(ship.CurrentHP(), 1000);
    // SetHP stops at the maximum of 1200 and returns the old health minus the new: 1000 - 1200.
    EXPECT_EQ(ship.SetHP(5000), -200);
}

TEST_F(LogicBattleshipTest, StaysDisabledOneTickLongerThanAskedAndIsNeverFreedEarly) {
    LogicBattleship& ship = StartWithShip();
    ship.GetMoveScript().RotateTowardsThenStartMoving({0, 2000});
    ship.DisableForTicks(8);
    // Drops the events of the first call, so that the list shows whether the shorter one reports
    // anything.
    View.Events.clear();
    ship.DisableForTicks(5);

    // The 5 ticks asked for later do not shorten the running 8, and the ship comes free in tick 9.
    Tick(8);
    EXPECT_TRUE(ship.IsDisabled());
    EXPECT_THAT(View.Events, IsEmpty());
    Tick();
    EXPECT_THAT(View.Events, ElementsAre("SetDisabledIndicatorVisible false"));
    // The target lies dead ahead, so a single tick of movement would have ended the turn: the
    // script stood still all the while.
    EXPECT_TRUE(ship.GetMoveScript().IsRotatingToNewDestination());
}

TEST_F(LogicBattleshipTest, ProducesHydrogenAtItsKindsRateUpToTheCap) {
    LogicBattleship& player = StartWithShip();
    LogicBattleship& bot = AddShip(-2, {2000, 0});
    // The AI handler is what makes this ship a bot, which earns half the rate, 50 a tick instead
    // of 100.
    bot.AIHandler = std::make_unique<LogicAIHandler>(bot);
    Level->InitializeHydrogen(1000, 1, 50);
    const auto boosted = Edited(player, [](LogicBattleshipSaveDataT& record) {
        // The copy would otherwise share the id of the ship it was made from, in the same level.
        record.Baseclass->Baseclass->ObjectId = 50;
        record.TicksForHydroBoostRemaining = 3;
        record.HydroBoostModifierFP = 1500;
    });
    Level->AddObjectToScene(boosted);

    Tick(5);
    EXPECT_EQ(player.GetStoredHydroFP(), 500);
    EXPECT_EQ(bot.GetStoredHydroFP(), 250);
    // The boost of 1500 thousandths raises 100 to 150 for its 3 ticks; the 2 remaining ticks give
    // the plain 100.
    EXPECT_EQ(boosted->GetStoredHydroFP(), 3 * 150 + 2 * 100);
    Tick(20);
    // 25 ticks would yield 2500, so this is the cap.
    EXPECT_EQ(player.GetStoredHydroFP(), 1000);
}

TEST_F(LogicBattleshipTest, IsMeasuredByItsHullAndIsInNoCircleWithoutOne) {
    Tables.Row("battleships", "Ghost MaxHealth=10");
    const LogicBattleship& ship = StartWithShip();
    const LogicBattleship& ghost = AddShip(2, {0, 0}, kNoTeam, "Ghost");

    // The hull ends 600 units from the centre, which leaves 400 to a point at 1000. The second
    // argument of IsInsideCircle is the squared radius, and touching the edge counts.
    EXPECT_EQ(ship.GetAttackPosition({0, 1000}), LogicVector2(0, 600));
    EXPECT_TRUE(ship.IsInsideCircle({0, 1000}, 400 * 400));
    EXPECT_FALSE(ship.IsInsideCircle({0, 1000}, 400 * 400 - 1));
    EXPECT_EQ(ghost.GetAttackPosition({0, 1000}), LogicVector2(0, 0));
    // Without a hull even a circle around the ship's own centre misses it, while the attack
    // position falls back to the centre.
    EXPECT_FALSE(ghost.IsInsideCircle({0, 0}, 1000));
}

TEST_F(LogicBattleshipTest, ShieldAbsorbsStunsTooAndRechargesAfterItsDelay) {
    LogicBattleship& ship = StartWithAbility("ShieldMaxHP=5 ShieldRegenPerSec=5 ShieldRegenDelayMs=1000");
    int32_t fillFP = -1;

    // The shield takes 3 of its 5 points and swallows the stun along with the damage.
    Hit(ship, 3, nullptr, 9);
    EXPECT_EQ(ship.GetShieldHPFP(), 2000);
    EXPECT_FALSE(ship.IsDisabled());
    Hit(ship, 3);
    // The 2 points left absorb 2 of the 3, and 1 gets through.
    EXPECT_EQ(ship.CurrentHP(), 999);

    // The delay of 10 ticks starts again with the last hit. The tenth tick brings the first half
    // point, 500 of 5000, so the fill is 100 thousandths.
    Tick(9);
    EXPECT_FALSE(ship.IsPassiveAbilityActive(fillFP));
    Tick();
    EXPECT_TRUE(ship.IsPassiveAbilityActive(fillFP));
    EXPECT_EQ(fillFP, 100);

    // Half a point of shield swallows a whole point of damage.
    Hit(ship, 3);
    EXPECT_EQ(ship.CurrentHP(), 997);

    Tick(30);
    // Negative damage does add to the shield and lifts it over its maximum, from 5000 to 7000; the
    // following ticks bring it back to 5000. A full shield does not count as active.
    Hit(ship, -2);
    EXPECT_EQ(ship.GetShieldHPFP(), 7000);
    Tick(10);
    EXPECT_EQ(ship.GetShieldHPFP(), 5000);
    EXPECT_FALSE(ship.IsPassiveAbilityActive(fillFP));
}

TEST_F(LogicBattleshipTest, ReducesDamageOnlyWhileMoving) {
    LogicBattleship& ship = StartWithAbility("DamageReductPctWhenMoving=10|25", 1);
    Hit(ship, 7);
    ship.GetMoveScript().RotateTowardsThenStartMoving({0, 2000});
    Hit(ship, 7);
    // Level 1 takes the second value, 25 percent. Of 7 points 1.75 are due and cut to 1, so 6
    // remain. Being ordered to move is enough, as no tick has passed.
    EXPECT_EQ(ship.CurrentHP(), 1200 - 7 - 6);
}

TEST_F(LogicBattleshipTest, PeriodicAbilityWarmsUpFiresAndWaitsOutItsActivePhase) {
    Tables.Row("effect_areas", "Aura Radius=500 LifetimeMs=2000");
    LogicBattleship& ship = StartWithAbility(R"(PeriodMs=10000 ShowFxBeforePeriodMs=2000 PassiveActivationLengthMs=3000
        WaspLaunchOffsets=500!0!0!700 PassiveEffect=Aura PassiveEffectOffset=0!300)");
    ship.GetMovementComponent().SetHeadingAngleFP(90000);

    // The period is 100 ticks and the warm-up shows 20 ticks before its end, so tick 80 is the
    // first with an event.
    TickTo(79);
    EXPECT_THAT(View.Events, IsEmpty());
    TickTo(80);
    EXPECT_THAT(View.Events, ElementsAre("SetPassiveAbilityWarmupFxVisible true"));

    TickTo(100);
    EXPECT_EQ(View.Events.back(), "SetPassiveAbilityWarmupFxVisible false");
    // Id 0 is the ship itself, 1 and 2 are the two launched fighters and 3 is the effect area.
    ASSERT_THAT(Listener.Spawned, ElementsAre(0, 1, 2, 3));
    // The offsets turn with the ship's heading of 90 degrees, which maps (x, y) to (-y, x): (500,
    // 0) becomes (0, 500), and (0, 700) becomes (-700, 0).
    EXPECT_EQ(Level->GetFighterByObjectId(1)->GetPosition(), LogicVector2(0, 500));
    EXPECT_EQ(Level->GetFighterByObjectId(2)->GetPosition(), LogicVector2(-700, 0));
    EXPECT_EQ(Level->GetEffectAreaByObjectId(3)->GetPosition(), LogicVector2(-300, 0));
    EXPECT_EQ(Level->GetEffectAreaByObjectId(3)->AttachedToObjectId, ship.ObjectID);

    // The next period begins only after the active phase: 100 + 30 + 100 = 230. It adds two
    // fighters and an area, three objects more.
    TickTo(229);
    EXPECT_EQ(Listener.Spawned.size(), 4u);
    TickTo(230);
    EXPECT_EQ(Listener.Spawned.size(), 7u);
}

TEST_F(LogicBattleshipTest, RestoresFightersInItsSpecialAreaWhileTheAbilityIsActive) {
    Tables.Row("battleships", "Cruiser SpecialArea=-100!-50!100!50");
    const LogicBattleship& ship =
        StartWithAbility("PeriodMs=500 PassiveActivationLengthMs=300 ResurrectHealPointsPct=40|60", 1);
    LogicVector2 position;
    int32_t percent = 0;
    EXPECT_FALSE(ship.GetFighterRestorationPosition(position, percent, 7));

    // The ability fires after 5 ticks and stays active for 3.
    Tick(5);
    ASSERT_TRUE(ship.GetFighterRestorationPosition(position, percent, 7));
    // The position depends on the seed passed in alone, so a generator with the same seed repeats
    // it. x is drawn before y, and the upper bounds are exclusive, hence 101 and 51.
    LogicRandom rng(7);
    EXPECT_EQ(position.x, rng.Next(-100, 101));
    EXPECT_EQ(position.y, rng.Next(-50, 51));
    EXPECT_EQ(percent, 60);

    Tick(3);
    EXPECT_FALSE(ship.GetFighterRestorationPosition(position, percent, 7));
}

TEST_F(LogicBattleshipTest, ChecksumWeighsEachTermAsTheServerDoes) {
    LogicBattleship& ship = StartWithShip();
    ship.EquipModule(*LogicDataTables::Instance->GetModuleByName("Idle"), 0);
    const auto checksumWith = [&ship](auto edit) {
        int32_t checksum = 0;
        Edited(ship, edit)->CalculateChecksum(checksum, 0);
        return checksum;
    };
    // The unedited copy is the baseline, so each difference below is the weight of the one changed
    // value.
    const int32_t plain = checksumWith([](auto&) {});

    EXPECT_EQ(checksumWith([](auto& r) { r.AbilityTicksUntilActivation = 1; }) - plain, 17);
    EXPECT_EQ(checksumWith([](auto& r) { r.AbilityTicksToStayActivated = 1; }) - plain, 19);
    EXPECT_EQ(checksumWith([](auto& r) { r.RespawnInvincibilityTicks = 1; }) - plain, 7);
    EXPECT_EQ(checksumWith([](auto& r) { r.OverloadActivated = true; }) - plain, 1);
    EXPECT_EQ(checksumWith([](auto& r) { r.EquippedModules[0]->CooldownTicks = 1; }) - plain, 7);
}

TEST_F(LogicBattleshipTest, RunsOnAlikeAfterAReloadInMidAction) {
    LogicBattleship& ship = StartWithAbility(
        "PeriodMs=1500 PassiveActivationLengthMs=400 WaspLaunchOffsets=500!0 ShieldMaxHP=50 ShieldRegenPerSec=5");
    const LogicModuleData& idle = *LogicDataTables::Instance->GetModuleByName("Idle");
    ship.EquipModule(idle, 0);
    ship.AbilityModule = LogicModule::CreateModule(idle, ship, LogicModule::SHIP_ABILITY_MODULE_IDX, 0);
    ship.AIHandler = std::make_unique<LogicAIHandler>(ship);
    ship.EquipDefaultTurrets();
    ship.SetRespawnInvincibility(12);
    ship.GetMoveScript().RotateTowardsThenStartMoving(CenterOf(1, 0));
    AddShip(2, {2000, 0}).EquipDefaultTurrets();

    // Each round runs 4 ticks and then compares a reloaded level over 15 more. The respawn
    // invincibility of 12 ticks is still running at the first reload.
    for (int32_t round = 0; round < 4; ++round) {
        Tick(4);
        ExpectSameAfterReload(15);
    }
}

TEST_F(LogicBattleshipTest, RefusesARecordThatNamesWhatDoesNotExist) {
    LogicBattleship& ship = StartWithShip();
    ship.EquipModule(*LogicDataTables::Instance->GetModuleByName("Idle"), 0);
    ship.AIHandler = std::make_unique<LogicAIHandler>(ship);

    // Each edit starts from a fresh record of the same valid ship, so the refusal comes from that
    // single change.
    EXPECT_ANY_THROW(Edited(ship, [](auto& r) { r.Baseclass->ShipDataIndex = -1; }));
    EXPECT_ANY_THROW(Edited(ship, [](auto& r) { r.Baseclass->UpgradeLevel = 3; }));
    EXPECT_ANY_THROW(Edited(ship, [](auto& r) { r.EquippedModules[0]->DataIdx = 1; }));
    EXPECT_ANY_THROW(Edited(ship, [](auto& r) { r.AiHandler->IntParam2 = 1; }));
    EXPECT_ANY_THROW(Edited(ship, [](auto& r) { r.MovementComponent.reset(); }));
    // One byte short is enough to refuse the script state.
    EXPECT_ANY_THROW(Edited(ship, [](auto& r) { r.MovementComponent->Script.pop_back(); }));
    // The third number of the script state is the slow-down factor: here 65536 thousandths, 65 steps a tick.
    EXPECT_ANY_THROW(Edited(ship, [](auto& r) { r.MovementComponent->Script[10] = 1; }));

    // A module level that is too high is not refused: the module loads with level 0.
    const auto overLevelled = Edited(ship, [](auto& r) { r.EquippedModules[0]->UpgradeLevel = 9; });
    EXPECT_EQ(overLevelled->EquippedModules[0]->FixedUpgradeLevel, 0);
}

} // namespace
