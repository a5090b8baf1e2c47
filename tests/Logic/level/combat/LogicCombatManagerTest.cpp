/*
 * Checks the rules that decide who may hurt whom and what a hit does: hostility, area shields,
 * healing, area damage, the choice of the closest target and the removal of the dead. Most tests
 * build a small scene with the fixture, strike through Hit or through the level's own area damage,
 * and read back health and remaining lifetimes. Shields act at the moment of the hit, whereas the
 * dead and the used-up shields are cleared away by later ticks, so a test has to tick before it
 * looks for their absence.
 */
#include <gtest/gtest.h>

#include "Logic/level/LevelContents.h"
#include "Logic/level/combat/LogicCombatManager.h"
#include "support/logic/LevelFixture.h"

namespace {

class CombatRulesTest : public LevelFixture {
protected:
    CombatRulesTest() {
        Tables.Row("fighters", "Shade MaxHealth=100 MoveScript=3 IsStealth=1")
            .Row("fighters", "Dot MaxHealth=100 MoveScript=3")
            .Row("effect_areas", "Dome Radius=1000 CustomEffect=AreaShield CustomEffectStrength=100 LifetimeMs=10000");
    }

    // Strikes at the target's own position, which decides the shields that cover the hit. A
    // negative amount heals, and a null dealer stands for damage from nobody.
    static void Hit(LogicGameObject& target, int32_t amount, const LogicGameObject* dealer, int32_t stunTicks = 0) {
        target.ApplyDamageAtPosition(target.GetPosition(), amount, dealer, LogicGameObject::DamageType::DirectWeapon,
                                     stunTicks);
    }
};

TEST(HostilityTest, GoesByOwnerOrByTeam) {
    const auto hostile = [](int64_t owner1, int64_t owner2, bool teamBased, int32_t team1, int32_t team2) {
        return LogicCombatManager::CheckCombatHostility(owner1, owner2, teamBased, team1, team2);
    };
    EXPECT_TRUE(hostile(1, 2, false, 0, 0));
    // Without teams just the owners count, so the differing teams 0 and 1 change nothing here;
    // with teams it is the other way round.
    EXPECT_FALSE(hostile(0, 0, false, 0, 1));
    EXPECT_FALSE(hostile(1, 2, true, 1, 1));
    EXPECT_TRUE(hostile(1, 1, true, 0, 1));
    EXPECT_TRUE(hostile(1, 1, true, 0, -1));
    // Sharing team 255 does not make allies, unlike sharing team 1 above.
    EXPECT_TRUE(hostile(1, 1, true, 255, 255));
}

TEST_F(CombatRulesTest, FriendlyAreaShieldsAbsorbInOrderOfId) {
    Start();
    LogicBattleship& ship = AddShip(1, {0, 0});
    // The two shields that must not help come first and so have the lowest ids. If owner or
    // distance were ignored, they would be drained before the others.
    const LogicEffectArea& enemy = AddEffectArea("Dome", 2, {0, 0});
    const LogicEffectArea& elsewhere = AddEffectArea("Dome", 1, {2000, 0});
    const LogicEffectArea& first = AddEffectArea("Dome", 1, {0, 0});
    const LogicEffectArea& second = AddEffectArea("Dome", 1, {0, 0});

    // A Dome starts with 100 ticks of life and pays one for each point absorbed: 100 - 60 = 40. A
    // hit absorbed in full does not stun either.
    Hit(ship, 60, nullptr, 5);
    EXPECT_EQ(first.GetLifetimeTicksRemaining(), 40);
    EXPECT_EQ(second.GetLifetimeTicksRemaining(), 100);
    EXPECT_EQ(ship.CurrentHP(), 1000);
    EXPECT_FALSE(ship.IsDisabled());

    // The first shield takes its last 40 and the second its 100, so 60 of the 200 reach the ship,
    // and the stun with them.
    Hit(ship, 200, nullptr, 5);
    EXPECT_EQ(ship.CurrentHP(), 940);
    EXPECT_TRUE(ship.IsDisabled());
    EXPECT_EQ(enemy.GetLifetimeTicksRemaining(), 100);
    EXPECT_EQ(elsewhere.GetLifetimeTicksRemaining(), 100);

    Tick(2);
    EXPECT_EQ(Level->SortedAreaShields.size(), 2u);
}

TEST_F(CombatRulesTest, HealingNeverDisables) {
    Start();
    LogicFighter& fighter = AddFighter("Dot", 1, {0, 0});
    Hit(fighter, 30, nullptr);
    // Health goes 100 - 30 + 10 = 80, and the five ticks of stun that come with the healing are
    // dropped.
    Hit(fighter, -10, nullptr, 5);
    EXPECT_EQ(fighter.CurrentHP(), 80);
    EXPECT_FALSE(fighter.IsDisabled());
}

TEST_F(CombatRulesTest, AreaDamageReachesEnemiesInRangeAndNoFurtherThanTheNeighbours) {
    Start();
    const LogicBattleship& dealer = AddShip(1, {0, 0});
    const LogicBattleship& neighbour = AddShip(2, CenterOf(1, 0));
    const LogicBattleship& twoSectorsAway = AddShip(3, CenterOf(2, 0));
    const LogicFighter& stealthed = AddFighter("Shade", 2, {0, 500});
    const LogicFighter& justOutside = AddFighter("Dot", 2, {0, 501});

    // The radius includes its edge: 500 is hit and 501 is not. The stealthed fighter loses the
    // second amount, 3, instead of 10.
    Level->ApplyAOEDamageToShips(dealer, {0, 0}, 10, 3, 500, 0);
    EXPECT_EQ(stealthed.CurrentHP(), 97);
    EXPECT_EQ(justOutside.CurrentHP(), 100);

    // However large the radius, only the sector of the blast and its neighbours are searched.
    Level->ApplyAOEDamageToShips(dealer, {0, 0}, 10, 3, 20000, 0);
    EXPECT_EQ(dealer.CurrentHP(), 1000);
    EXPECT_EQ(neighbour.CurrentHP(), 990);
    EXPECT_EQ(twoSectorsAway.CurrentHP(), 1000);
}

TEST_F(CombatRulesTest, TheClosestTargetIsAVisibleEnemyAndATieGoesToTheBattleship) {
    Tables.Row("weapons", "Gun FiringRange=100 MaxTargets=1 CanTargetBS=1 CanTargetFighters=1")
        .Row("fighters", "Hunter MaxHealth=100 MoveScript=1 PrimaryWeapon=Gun");
    Start();
    // Found by its position in the table, so a fighter row added ahead of Hunter would shift it.
    const LogicFighterData& hunter = LogicDataTables::Instance->m_lstFighterData[3];
    const auto closest = [&](bool onlyLarge) {
        return Level->GetClosestCombatTarget({0, 0}, 1, hunter, -1, onlyLarge);
    };

    // Three candidates that are closer than all later ones but must be passed over: a friend, a
    // stealthed fighter and an invincible ship.
    AddFighter("Dot", 1, {10, 0});
    AddFighter("Shade", 2, {20, 0});
    AddShip(3, {30, 0}).SetRespawnInvincibility(10);
    EXPECT_EQ(closest(false), nullptr);

    const LogicFighter& structure = AddFighter("Dot", 2, {900, 0});
    // Exactly as far away as the structure, which was added first and keeps the tie. All of these
    // lie beyond the Gun's range of 100, which does not limit this search.
    AddFighter("Dot", 2, {-900, 0});
    EXPECT_EQ(closest(false), &structure);

    const LogicBattleship& ship = AddShip(2, {0, 900});
    EXPECT_EQ(closest(false), &ship);

    const LogicFighter& small = AddFighter("Hunter", 2, {899, 0});
    EXPECT_EQ(closest(false), &small);
    // Restricted to large targets, the search skips the fighter at 899 and falls back to the ship
    // at 900.
    EXPECT_EQ(closest(true), &ship);
}

TEST_F(CombatRulesTest, TheDeadGoAtTheEndOfTheTickAndOnlyParticipantsAreCredited) {
    Start();
    const LogicBattleship& player = AddShip(1, {0, 0});
    LogicBattleship& boss = AddShip(0, {0, 0});
    // From here on the boss belongs to no participant, so its kill below has to pass without
    // anyone to credit.
    boss.OwnerPlayerId = LevelBehaviorBossFight::kBossOwnerId;
    Hit(AddFighter("Dot", 0, {0, 0}), 100, &player);
    Hit(AddFighter("Dot", 1, {0, 0}), 100, &boss);
    Hit(boss, 5000, &player);

    Tick();

    EXPECT_EQ(Level->CountBattleships(), 1);
    EXPECT_TRUE(Level->HexGrid.GetSector(0, 0)->SortedFighters.empty());
    EXPECT_EQ(Level->GetParticipant(1).TotalFightersDestroyed, 1);
}

} // namespace
