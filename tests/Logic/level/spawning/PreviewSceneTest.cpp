/*
 * Builds a preview scene from text cells and checks what appears, when and for which side.
 * StartScene writes the rows, starts the level and adds both players before CreateSceneInLevel
 * places the scene. Entries are split by underscores, and their fields are kind, name, x, y,
 * heading in degrees and delay in ms.
 */
#include <gmock/gmock.h>

#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "support/logic/LevelFixture.h"

using testing::ElementsAre;

namespace {

class PreviewSceneTest : public LevelFixture {
protected:
    static constexpr int64_t kViewer = 5;
    static constexpr int64_t kEnemy = LogicSceneData::EnemyPlayerId;

    void StartScene(std::string_view cells) {
        Tables.Row("effect_areas", "Cloud Radius=100 LifetimeMs=9000")
            .Rows("modules", {"Mist EffectArea=Cloud", "Mine FighterToSpawn=Buoy NumSpawnedFighters=1"})
            .Row("scenes", fmt::format("Demo {}", cells));
        Start();
        AddPlayer(kViewer);
        AddPlayer(kEnemy);
        LogicDataTables::Instance->m_lstSceneData[0].CreateSceneInLevel(*Level, kViewer);
    }
};

TEST_F(PreviewSceneTest, SpawnsEachEntryOnItsTickWithFriendsFirst) {
    StartScene(
        "EnemySpawns=f!buoy!500!600!45!0_f!Unknown!0!0!0!0 "
        "FriendlySpawns=f!Buoy!0!0!0!399_bs!Cruiser!0!-2000!90!0");
    // Creating the scene already runs the first tick, so entries without a delay are present.
    EXPECT_EQ(Level->CurrentTick, 1);
    // The friendly ship gets id 0 although the enemy cells come first. The lower-case name is
    // found, and the unknown one is skipped.
    EXPECT_THAT(Listener.Spawned, ElementsAre(0, 1));

    const LogicBattleship& ship = *Level->GetBattleshipByObjectId(0);
    EXPECT_EQ(ship.OwnerPlayerId, kViewer);
    EXPECT_EQ(ship.GetAttackPosition({-2000, -2000}), LogicVector2(-600, -2000));
    const LogicFighter& enemy = *Level->GetFighterByObjectId(1);
    EXPECT_EQ(enemy.OwnerPlayerId, kEnemy);
    EXPECT_EQ(enemy.GetPosition(), LogicVector2(500, 600));
    EXPECT_EQ(enemy.GetMovementComponent().HeadingAngleFP(), 45000);

    TickTo(2);
    EXPECT_EQ(Listener.Spawned.size(), 2u);
    // 399 ms count as 3 whole ticks.
    TickTo(3);
    EXPECT_EQ(Listener.Spawned.size(), 3u);
}

TEST_F(PreviewSceneTest, AShipGetsEachModuleOfItsSideOnceAndFiresItForFree) {
    StartScene("FriendlySpawns=m!Mine!900!0!0!200_bs!Cruiser!0!0!0!0_m!Mist!0!900!0!200_m!Mine!-900!0!0!200");
    // One entry per module in the text, as row numbers: Mine is 1 and Mist is 0. The ship itself
    // carries Mine once.
    EXPECT_THAT(Level->GetParticipant(kViewer).InstalledModulesPerSlot, ElementsAre(1, 0, 1));
    const LogicBattleship& ship = *Level->GetBattleshipByObjectId(0);
    ASSERT_EQ(ship.EquippedModules.size(), 2u);
    EXPECT_EQ(ship.EquippedModules[0]->GetData().Name, "Mine");

    // Reaches tick 2, the 200 ms at which the three modules fire in the order of the text.
    Tick();
    EXPECT_EQ(Level->GetFighterByObjectId(1)->GetPosition(), LogicVector2(900, 0));
    EXPECT_EQ(Level->GetEffectAreaByObjectId(2)->GetPosition(), LogicVector2(0, 900));
    EXPECT_EQ(Level->GetFighterByObjectId(3)->GetPosition(), LogicVector2(-900, 0));
}

TEST_F(PreviewSceneTest, AModuleWithoutAShipOfItsSideOnlyWarns) {
    StartScene(
        "FriendlySpawns=bs!Cruiser!0!0!0!0_m!Mine!0!0!0!9000 "
        "EnemySpawns=m!Mine!0!0!0!0_bs!Cruiser!3000!0!0!500");
    // The enemy module is due before its own ship arrives and cannot use the viewer's. The
    // friendly one is not due yet and stays silent.
    EXPECT_THAT(Log.Warnings, ElementsAre("Cannot find spawning ship for module Mine"));
    EXPECT_THAT(Listener.Spawned, ElementsAre(0));
}

} // namespace
