/*
 * Opens scenes in the game editor, shipped ones by name and others as XML written in the test, and
 * checks the level, replay, dialog, end screen or table row that comes of them. A ToolsClient
 * hosts the editor without a server, and the running level is reached through static instances
 * that are replaced whenever a scene opens or a level starts over. Scenes of the GameEditorScene
 * kind are also exported to a scenes.csv in the overlay folder, which UseScenesTable has to put
 * there first.
 */
#include <gmock/gmock.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/results/CampaignMatchEndedScreen.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/HomeUI.h"
#include "client/home/modules/ModuleInfoDialog.h"
#include "client/tools/ToolsClient.h"
#include "client/tools/editor/GameEditor.h"
#include "client/ui/widgets/GameButton.h"
#include "client_lib/ClientApplication.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

// The pointers belong to the level that is running now, so ask again after ticks have run or
// another level has opened.
std::vector<const LogicFighter*> Fighters() {
    std::vector<const LogicFighter*> fighters;
    ToolsClient::Level().IterateThroughAllFighters([&](const LogicFighter& fighter) { fighters.push_back(&fighter); });
    return fighters;
}

/// Drags the first module on to the map, and waits until the level has carried that out.
void UseFirstModule(ToolsClient& client) {
    const LevelUI& hud = *LevelUI::Instance;
    const LogicBattleship& ship = *hud.OwnShip();
    // A module can be used only after both the minimum tick and the intro camera have passed, so
    // the later of the two counts.
    client.RunToTick(std::max(Tables().Globals.MinModuleUseTick, client.Level().GetLevelData().IntroCamAnimTimeTicks));
    client.WaitUntil([&] { return hud.OwnShipArea->Y() == hud.OwnShipAreaVisibleY; });
    // Hydrogen builds up while the level runs, which may take longer than the usual wait; hence
    // the limit of 30.
    client.WaitUntil([&] { return ship.HasEnoughHydrogen(ship.EquippedModules.at(0)->GetData().HydrogenCost); }, 30);
    // The target is turned into a screen point only now, when the camera has finished its intro.
    // It lies off the ship by a fixed step.
    client.Drag(client.PointOf(*hud.GetButtonAtSlot(0)),
                MapPointer::ToScreen(ship.GetPosition() + LogicVector2(1400, 600)), 0.05);
    // Expects exactly one command, so this works once per level and only while nothing else has
    // been recorded.
    client.WaitUntil([] { return ToolsClient::Level().RecordedReplay->Commands.size() == 1; });
}

/// The export writes the table that the game reads, and a downloaded one comes before the shipped one.
std::filesystem::path UseScenesTable(const std::string& text) {
    Files::WriteAtomically(Game::OverlayFolder() / "scenes.csv", text);
    return Game::OverlayFolder() / "scenes.csv";
}

// What a shipped scene must hold as soon as it has opened, before any time is run.
struct ShippedLevel {
    const char* Scene;
    int32_t Battleships;
    size_t Fighters;
};

// GoogleTest finds this by its name and uses it to print the parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << level.Scene;
}

class EditorLevel : public testing::TestWithParam<ShippedLevel> {};

} // namespace

TEST_P(EditorLevel, IsPlayedWithoutAServer) {
    ToolsClient client;
    client.OpenShipped(GetParam().Scene);
    ASSERT_TRUE(Game::CurrentLevel());
    EXPECT_EQ(client.Level().CountBattleships(), GetParam().Battleships);
    EXPECT_EQ(Fighters().size(), GetParam().Fighters);

    client.Run(1);
    EXPECT_NEAR(client.Level().CurrentTick, 20, 1);
    // Of the scenes listed below, only StressTest with its 600 fighters gets here.
    if (Fighters().size() > 500) {
        // Too slow to wait for hydrogen in.
        client.Level().GetShipForPlayer(1)->SetStoredHydroFP(100000);
    }
    UseFirstModule(client);
    client.CheckScreen(std::string("editor_") + GetParam().Scene);
    EXPECT_FALSE(ClientApplication::Instance->IsServerConnectionLagging());
}

// The scene's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EditorLevel,
                         testing::Values(ShippedLevel{"Battleship", 1, 0}, ShippedLevel{"BattleshipVsBattleship", 2, 0},
                                         ShippedLevel{"BattleshipVsFighters", 1, 25},
                                         ShippedLevel{"StressTest", 2, 600}, ShippedLevel{"PenetrationTest", 1, 250},
                                         ShippedLevel{"PlainLevel", 4, 0}),
                         [](const auto& level) { return level.param.Scene; });

TEST(Editor, TheRingOfFightersGoesRoundMoreThanOnce) {
    ToolsClient client;
    client.OpenXml(R"(<GameEditor UseCustomLevel="true" SelectedCustomLevelIdx="2" BattleshipVFighters_NumFighters="110"
                                  MyTurrets="Howitzer/3"/>)");
    // The ring has 48 places, so 110 fighters go round twice and 14 start a third round. The place
    // straight up is the 13th, taken again by 13 + 48 = 61 and 61 + 48 = 109.
    ASSERT_EQ(Fighters().size(), 110u);
    // Compares exactly, so the place straight up must come out at 0 and 4000 without a rounding
    // error.
    const auto isStraightUp = [](const LogicFighter* fighter) {
        return fighter->GetPosition() == LogicVector2(0, 4000);
    };
    EXPECT_EQ(std::ranges::count_if(Fighters(), isStraightUp), 3) << "The 13th, the 61st and the 109th";
    EXPECT_EQ(GameEditor::Instance->MyTurrets.at(0).GetLogicValues().GetAppearance().Name, "Howitzer");
}

TEST(Editor, ASavedReplayPlaysBackToTheSameChecksum) {
    ToolsClient client;
    client.OpenShipped("BattleshipVsBattleship");
    UseFirstModule(client);
    client.TapCorner();
    client.TapText("DEBUG");
    client.TapText("EDITOR");

    client.TapText("Load Replay (slot 1)");
    client.WaitForText("No replay is saved on slot 1");
    // Long enough that its length alone does not give it away, so the contents themselves have to
    // be refused.
    Files::WriteAtomically(client.DataFolder() / "Documents/Tessaryn/replay2.bin",
                           "not a replay at all, but long enough");
    client.TapText("Load Replay (slot 2)");
    client.WaitForText("Cannot read the replay on slot 2");
    // Neither failure may leave a half-loaded replay behind.
    ASSERT_FALSE(ClientApplication::Instance->CurrentReplay);

    // Removes the whole folder, so that saving has to create it again.
    std::filesystem::remove_all(client.DataFolder() / "Documents");
    client.RunToTick(200);
    GameEditor::Instance->SaveReplay(1);
    // Tick and checksum are read straight after saving, because the waits below let the level run
    // on.
    const int32_t endTick = client.Level().CurrentTick;
    const int32_t checksum = client.Level().CalculateChecksum();
    client.WaitForText("Replay saved on slot 1");
    client.Settle();
    client.CheckScreen("editor_menu");

    // By another run of the editor, whose level has another seed.
    client.OpenShipped("BattleshipVsBattleship");
    GameEditor::Instance->LoadReplay(1);
    ASSERT_TRUE(ClientApplication::Instance->CurrentReplay);
    EXPECT_EQ(ClientApplication::Instance->CurrentReplay->EndTick, endTick);
    // Stops on the very tick that was noted; the checksums can be compared only there. They agree
    // only if the replay brings its own seed and commands along.
    client.RunToTick(endTick);
    EXPECT_EQ(client.Level().CalculateChecksum(), checksum);

    Game::Instance->StartTransitioningToHomeUI();
    client.Run(1);
    EXPECT_FALSE(HomeUI::Instance);
    ASSERT_TRUE(Game::CurrentLevel()) << "Leaving starts the level over";
    // Taken from the level that has just started over, so the replay that follows must be of this
    // run and not of the one saved on the slot.
    const int32_t secondEnd = client.Level().CurrentTick;
    const int32_t secondChecksum = client.Level().CalculateChecksum();
    GameEditor::Instance->EnterReplayMode();
    client.RunToTick(secondEnd);
    EXPECT_EQ(client.Level().CalculateChecksum(), secondChecksum);
}

TEST(Editor, GoesStraightToTheEndScreenOfAMatchOrACampaignLevel) {
    ToolsClient client;
    for (const std::string choice : {R"(UseMultiplayerLevel="true" SelectedMultiplayerLevelIdx="3")",
                                     R"(UseCampaignLevel="true" SelectedCampaignLevelIdx="3")"}) {
        client.OpenXml("<GameEditor GoToEndScreenImmediately='true' " + choice + "/>");
        const std::string name = client.Level().GetLevelData().Name;
        // SPBehavior is set only for the campaign level, which tells the two rounds of the loop
        // apart.
        EXPECT_EQ(name, client.Level().SPBehavior ? "Infestation" : "MP_Capture");
        client.WaitUntil([&] { return client.CountOf<MatchEndedScreen>() > 0; });
        client.Run(3);
        client.CheckScreen("editor_end_" + name);
    }
    // Holds on to the old level so that its memory cannot be used again; otherwise the new level
    // might get the same address and the comparison would mean nothing. The loop ends with the
    // campaign level, whose end screen has the retry button.
    const auto lost = ClientApplication::Instance->CurrentLevel;
    client.TapAndSettle(CampaignMatchEndedScreen::Instance->RetryButton);
    EXPECT_NE(Game::CurrentLevel(), lost.get());
}

TEST(Editor, TheReplayOfACampaignLevelHasNoQuitButton) {
    ToolsClient client;
    client.OpenXml(R"(<GameEditor UseCampaignLevel="true" SelectedCampaignLevelIdx="2"/>)");
    client.WaitUntil([] { return LevelUI::Instance && LevelUI::Instance->OwnShipView(); });
    // Makes sure the button is there while playing, so that its absence later is due to the
    // replay.
    ASSERT_TRUE(LevelUI::Instance->QuitLevelButton->IsActive());
    client.Run(2);

    // Without a home screen to fade out, the replay is loaded before the client application knows it is one.
    GameEditor::Instance->EnterReplayMode();
    // LevelUI::Instance may still be that of the played level, so wait for one whose level is a
    // replay.
    client.WaitUntil([] { return LevelUI::Instance && LevelUI::Instance->GetLevel().IsForReplay; });
    client.Step(2);
    EXPECT_FALSE(LevelUI::Instance->QuitLevelButton->IsActive());
}

TEST(Editor, AReloadReadsTheSceneAgain) {
    ToolsClient client;
    client.OpenXml("<GameEditor LevelDataIdx='0'/>");
    // Changes the scene behind the running editor's back; index 1 can come only from reading the
    // file again.
    Files::WriteAtomically(EditorHost::SceneFile(), "<GameEditor LevelDataIdx='1'/>");
    client.TapCorner();
    for (const char* button : {"DEBUG", "APP", "Reload App"}) {
        client.TapText(button);
    }
    client.Settle();
    ASSERT_TRUE(Game::CurrentLevel());
    EXPECT_EQ(client.Level().LevelDataIndex(), 1);
}

TEST(Editor, ShowsAModulesSceneAndItsDialog) {
    ToolsClient client;
    client.OpenXml(R"(<GameEditor UseModuleScene="true" SelectedModuleSceneIdx="0"/>)");
    // The index counts rows of the module table, and the row's Scene column names the scene that
    // is shown.
    EXPECT_EQ(GameEditor::SceneData->Name, Tables().m_lstModuleData[0].Scene);
    GameEditor::Instance->EnterReplayMode();
    // A module's scene leaves no replay to enter, and the editor says so.
    client.WaitForText("No editor replay data found");
    client.TapAt({200, 500}, engine::kRightMouseButton);
    client.Settle();
    EXPECT_EQ(client.CountOf<ModuleInfoDialog>(), 1u);
}

TEST(Editor, AnExportedSceneLoadsAndPlaysAsPlaced) {
    // The neighbouring rows and their line ends must come through the export byte for byte. So
    // must the Note column, which the scene knows nothing about.
    const std::string before =
        "Name,FriendlySpawns,EnemySpawns,CameraPos,CameraZoom,CameraAnim,EndTick,Note\r\n"
        "Mortar,,,0!0,1,,1,first\r\n";
    const std::string after = "\r\nHive,,,0!0,1,,1,last\r\n";
    ToolsClient client;
    // The row is found although its name differs in case from the "Sentry" opened below, and it
    // keeps its own spelling.
    const auto table = UseScenesTable(before + "sentry,f!Wasp!0!0!0!0,f!Wasp!0!0!0!0,0!0,1,,1,kept" + after);
    client.OpenXml(R"(
        <GameEditorScene SceneEndTick="30" Camera="#camera" CameraOffsetX="7" CameraOffsetY="-8" CameraOffsetReachTime="1.9">
          <Node id="camera" offset="1.001 -2.001"><Camera enabled="false" OrthographicSize="4.5"/></Node>
          <Node name="friendly" offset="0 1">
            <GameEditorSceneObject name="bs!Halcyon" offset="-4.001 0.001" rotation="-20.7"/>
            <GameEditorSceneObject name="f!Decoy" offset="3.001 1.001" rotation="90" TimeToSpawn="0.5"/>
            <GameEditorSceneObject name="m!Sentry" offset="-1.001 0.001" TimeToSpawn="5"/>
          </Node>
          <Node name="enemy"/>
        </GameEditorScene>)",
                   "Sentry");
    // A node's offset is added to its parent's, multiplied by 500 and cut towards zero: Halcyon's
    // -4.001 gives -2000, and 0.001 + 1 gives 500. The rotation -20.7 is cut to -20, spawn times
    // and zoom become thousandths, and the camera offset stays as written. The empty enemy side
    // leaves an empty field.
    EXPECT_EQ(Files::Read(table),
              before +
                  "sentry,bs!Halcyon!-2000!500!-20!0_f!Decoy!1500!1000!90!500_m!Sentry!-500!500!0!5000,"
                  ",500!-1000,4500,7!-8!20,30,kept" +
                  after);

    client.Run(3);
    EXPECT_EQ(client.Level().CurrentTick, 30);
    EXPECT_EQ(client.Level().GetShipForPlayer(1)->GetPosition(), LogicVector2(-2000, 500));
    // Only the f! entry counts as a fighter, and it still stands where the scene put it.
    ASSERT_EQ(Fighters().size(), 1u);
    EXPECT_EQ(Fighters()[0]->GetPosition(), LogicVector2(1500, 1000));
}

TEST(Editor, TheShippedSceneExportsTheRowThatIsShipped) {
    ToolsClient client;
    // Exports over a copy of the whole shipped table, so a change to the Lancer scene without the
    // matching change to its row, or the other way round, fails here.
    const std::string shipped = Files::Read(engine::Resources::Root() / "LogicData/csv/scenes.csv");
    const auto table = UseScenesTable(shipped);
    client.OpenShipped("Lancer");
    EXPECT_EQ(Files::Read(table), shipped);
    client.Run(2);
    client.CheckScreenBothWays("editor_Lancer");
}

TEST(Editor, SaysWhatIsWrongWithASceneAndLeavesTheTableAlone) {
    // Closes a scene with a valid, empty enemy side, so that in the cases using it the fault lies
    // elsewhere.
    const std::string sides = R"(<Node name="enemy"/></GameEditorScene>)";
    const auto spawning = [&](const std::string& name) {
        return "<GameEditorScene><Node name='friendly'><GameEditorSceneObject name='" + name + "'/></Node>" + sides;
    };
    // Each case is the name to open the scene under, its XML and a part of the expected error. The
    // name matters for exported scenes: Nothing is missing from modules.csv, while Hive is found
    // there but has no row in the table below.
    const std::vector<std::array<std::string, 3>> cases{
        {"Scene", "<Node/>", "neither a GameEditor nor a GameEditorScene"},
        {"Scene", "<GameEditor Speed='3'/>", "Scene.xml:1"},
        {"Scene", "<GameEditor LevelDataIdx='99'/>", "LevelDataIdx is 99"},
        {"Scene", "<GameEditor UseCustomLevel='true' SelectedCustomLevelIdx='5'/>", "must be from 0 to 4"},
        {"Scene", "<GameEditor UseCustomLevel='true' OwnBattleshipLevel='0'/>", "OwnBattleshipLevel is 0"},
        {"Scene", "<GameEditor UseModuleScene='true'/>", "SelectedModuleSceneIdx is -1"},
        {"Nothing", spawning("f!Wasp"), "modules.csv has no row named Nothing"},
        {"Hive", spawning("f!Wasp"), "scenes.csv has no row named Hive"},
        {"Sentry", "<GameEditorScene>" + sides, "no node named 'friendly'"},
        {"Sentry", spawning("f!Hornet"), "no row for the spawn point 'f!Hornet'"},
        {"Sentry", spawning("Wasp"), "must be named"},
    };
    ToolsClient client;
    // Holds a row for Sentry alone, so the cases under that name get past the lookup and fail on
    // the scene itself.
    const std::string original =
        "Name,FriendlySpawns,EnemySpawns,CameraPos,CameraZoom,CameraAnim,EndTick\nSentry,,,0!0,1,,1\n";
    const auto table = UseScenesTable(original);
    // One client opens all the cases in turn, so a failed scene must not keep the next one from
    // being read and reported.
    for (const auto& [name, xml, complaint] : cases) {
        SCOPED_TRACE(xml);
        client.OpenXml(xml, name);
        EXPECT_THAT(client.TakeErrors(), Contains(HasSubstr(complaint)));
        EXPECT_TRUE(EditorHost::HasFailed());
        // The complaint has to come before anything is written, even where the row to replace
        // exists.
        EXPECT_EQ(Files::Read(table), original);
    }
}

TEST(Editor, ADuelNeedsBothItsSectors) {
    ToolsClient client;
    // Brings up the client and its tables, which the level built by hand below relies on.
    client.OpenShipped("BattleshipVsBattleship");
    LogicLevelListener listener;
    LogicLevel level(1, listener);
    // Leaves the map with a single sector, where a duel places its two ships in different ones.
    const std::set sectors{LogicHexGridMap::GetSectorHashKey(0, -1)};
    level.GenerateHexGrid(4, 4, 2, 3500, &sectors);
    CustomLevel_BattleshipVsBattleship::Populate(level);
    EXPECT_THAT(client.TakeErrors(), testing::ElementsAre("Select a proper map for this level"));
    // Both players are entered, but only the ship whose sector exists is placed. The missing
    // sector ends in an error message and not in a crash.
    EXPECT_EQ(level.ParticipatingPlayerInfos.size(), 2u);
    EXPECT_EQ(level.CountBattleships(), 1);
}
