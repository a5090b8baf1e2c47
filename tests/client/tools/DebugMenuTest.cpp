/*
 * Works the debug menu as a tester would, by taps, keys and typed text, at home and in shipped
 * levels. A ToolsClient brings up the game, and the tests then reach the menu through
 * DebugMenu::Instance. The helpers read button texts from the scroll area and label texts from
 * CollectLabels, so contents can be compared without reading the screen. The menu's root starts
 * hidden and has to be shown, by a tap in the corner or directly, before its buttons can be
 * tapped.
 */
#include <gmock/gmock.h>

#include "Logic/level/commands/LogicReplay.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/tools/ToolsClient.h"
#include "client/tools/debug/DebugLabel.h"
#include "client/ui/GameUI.h"
#include "client/ui/scroll/GameScrollArea.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

// Keeps the order in which the children are walked, on which the ElementsAre checks rely.
std::vector<std::string> TextsIn(const GameScrollArea& list) {
    std::vector<std::string> texts;
    for (const auto& text : list.GetAllInChildren<engine::Text>()) {
        texts.push_back(text->Value);
    }
    return texts;
}

std::vector<std::string> Buttons() {
    return TextsIn(*DebugMenu::Instance->m_debugButtonsScrollArea);
}

std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (const DebugLabel& label : DebugMenu::Instance->CollectLabels()) {
        texts.push_back(label.Text);
    }
    return texts;
}

} // namespace

TEST(DebugMenu, DoesNotExistWithoutItsSwitch) {
    ToolsClient client;
    // Must be off before the level opens; the other tests leave the switch alone and do get a
    // menu.
    LogicCommandDebugCommand::ENABLE_DEBUG_COMMANDS = false;
    client.OpenShipped("Battleship");
    // With no menu to show it, a line is dropped and does not pile up in the static list.
    DebugMenu::AddLogLine("Unheard");
    EXPECT_FALSE(DebugMenu::Instance);
    EXPECT_THAT(DebugMenu::logLines, IsEmpty());
}

TEST(DebugMenu, OffersItsCategoriesAndSwitchesAtHome) {
    ToolsClient client;
    client.StartAtHome();
    EXPECT_FALSE(client.Shows("DEBUG"));
    DebugMenu::Instance->DebugAreaRoot->SetActive(true);
    client.Run(1);
    // Noted before the panel opens, because opening it slides the home camera by 1.2.
    const float cameraX = HomeUI3DWorld::Instance->CameraPos.x;
    client.TapText("DEBUG");
    EXPECT_THAT(Buttons(), ElementsAre("MATCH", "APP", "TIME", "CURRENCY", "PROGRESSION", "MODULES", "TURRETS",
                                       "MATCHMAKING", "CHANGE ZONE", "BATTLESHIPS", "ARTIFACTS"));
    client.Run(2);
    EXPECT_NEAR(HomeUI3DWorld::Instance->CameraPos.x, cameraX - 1.2f, 0.05f);

    // The map runs in key order, so BATTLESHIPS comes first. The second tap on a category folds it
    // again, which brings the list back to the eleven categories.
    for (const auto& [category, button] : std::map<std::string, std::string>{
             {"CHANGE ZONE", "Zone 2"}, {"BATTLESHIPS", "Halcyon 2"}, {"TIME", "Fast Forward 5 Sec"}}) {
        client.TapText(category);
        client.TapText(button);
        client.TapText(category);
        EXPECT_EQ(Buttons().size(), 11u);
    }
    client.TapText("MATCH");
    EXPECT_EQ(Buttons().size(), 11u + 5) << "Not those of MATCHMAKING";
    client.CheckScreenBothWays("debug_commands");

    client.TapText("APP");
    // Each tap moves on to the next pretended safe zone: margins above and below, margins at the
    // sides, both together, then the whole 540 x 960 screen again. One step is enough for the
    // layout to follow.
    for (const engine::Rect& area :
         {engine::Rect{0, 96, 540, 576}, {54, 0, 432, 960}, {54, 96, 432, 576}, {0, 0, 540, 960}}) {
        client.TapText("Debug Safe Zone");
        client.Step();
        EXPECT_EQ(GameUI::Instance->GetSafeArea(), area);
    }
    client.TapText("UI Scale");
    client.WaitForText("UI scale: 3");
    client.Tap("debugBack");
    client.Tap("debugBack");
    // After two steps back the menu has nothing left to close, so it leaves the back press to
    // others.
    EXPECT_FALSE(DebugMenu::Instance->OnBackPressed());

    for (int line = 1; line <= 150; ++line) {
        DebugMenu::AddLogLine("Line " + std::to_string(line));
    }
    client.TapText("LOG");
    const std::vector<std::string> log = TextsIn(*DebugMenu::Instance->LogsArea);
    // The log drops its oldest lines: of 150, those from 50 to 150 remain, which makes 101.
    EXPECT_EQ(log.size(), 101u);
    EXPECT_EQ(log.front(), "Line 50");

    client.PressKey(engine::Key::F12);
    client.PressKey(engine::Key::F11);
    client.WaitForText("HELLO");
}

TEST(DebugMenu, LabelsMeasuresAndFindsInALevel) {
    ToolsClient client;
    client.OpenShipped("BattleshipVsFighters");
    const LogicBattleship& ship = *client.Level().GetShipForPlayer(1);
    client.TapCorner();
    client.TapText("VIZ");
    for (const char* kind : {"Battleships", "Modules", "Fighters", "Projectiles", "Nav points", "Sectors"}) {
        // Counted afresh for each kind, so every kind has to add at least one label of its own.
        // The wait is needed because some things, such as projectiles, may not exist yet.
        const size_t before = Labels().size();
        client.TapText(kind);
        client.WaitUntil([&] { return Labels().size() > before; });
    }
    EXPECT_THAT(Labels(), IsSupersetOf({std::to_string(ship.ObjectID), std::string("(0, -1)")}));
    EXPECT_THAT(Labels(), Contains(StartsWith("Wasp\n")));
    LevelUI::Instance->SetSelectedBattleship(ClientLevel::Of(&client.Level())->LocalPlayerShip);
    client.WaitForText("Team: -1 Modules: FlakBurst(1) EmpBurst(1)");
    client.Run(1);
    client.CheckScreenBothWays("debug_labels");

    // Looks away from the ship first, so that only a working search can bring the camera back to
    // it.
    GameCamera::Instance->SetLookAtPoint({9, 9}, false);
    client.Tap("objectId");
    client.Type(std::to_string(ship.ObjectID));
    client.TapText("Find object");
    client.Run(0.5);
    EXPECT_LT(glm::distance(GameCamera::Instance->GetCameraPosition(), ToWorld(ship.GetPosition())), 0.01f);
    client.Tap("objectId");
    // The replay button reads the same field as the object search, and a letter cannot be parsed
    // as an id.
    client.Type("x");
    client.TapText("Play replay");
    client.WaitForText("Unable to parse replay ID");

    client.TapText("DEBUG");
    EXPECT_THAT(Buttons(), ElementsAre("TUTORIAL", "APP", "TIME", "LEVEL", "INSTALL MODULE", "EDITOR"));
    EXPECT_THAT(Labels(), IsEmpty()) << "They give way to the panel";
    client.Press({400, 200}, engine::kRightMouseButton);
    client.MoveTo({500, 200}, engine::kRightMouseButton);
    client.Step();
    // With the other labels hidden, the one left is the length of the drag, which can be compared
    // with the text on the screen.
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_NE(Labels()[0], "0");
    EXPECT_TRUE(client.Shows("Drag Length: " + Labels()[0]));
    client.CheckScreen("debug_distance");
    client.Release(engine::kRightMouseButton);

    client.TapText("LEVEL");
    client.TapText("End Match");
    client.PressKey(engine::Key::F8);
    client.PressKey(engine::Key::F10);
    // After End Match and the two keys the HUD is hidden, yet within this half second the level
    // has neither ended nor recorded a command.
    client.Run(0.5);
    EXPECT_FALSE(LevelUI::Instance->IsActive());
    EXPECT_FALSE(client.Level().MatchEnded());
    EXPECT_THAT(client.Level().RecordedReplay->Commands, IsEmpty());

    // The corner works as a toggle, so this tap takes away the menu with everything open in it.
    client.TapCorner();
    EXPECT_FALSE(client.Shows("DEBUG"));
}

TEST(DebugMenu, TheTouchInTheCornerReachesNothingBeneath) {
    for (const glm::ivec2 size : {ToolsClient::kPortrait, ToolsClient::kLandscape}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        ToolsClient client;
        client.Resize(size);
        client.OpenShipped("BattleshipVsFighters");
        // Until the bar is up, a tap on the map asks for nothing anyway.
        client.WaitUntil([] {
            const LevelUI* hud = LevelUI::Instance;
            return hud && hud->OwnShipArea->Y() == hud->OwnShipAreaVisibleY;
        });
        client.TapCorner();
        // Gives the map time to answer, since its message might otherwise come after the check.
        client.Run(1);
        EXPECT_TRUE(DebugMenu::Instance->DebugAreaRoot->IsActive());
        EXPECT_FALSE(client.Shows(Loc("TID_NO_ACTION_SELECTED"))) << "The map took the touch too";
        client.TapCorner();
        EXPECT_FALSE(DebugMenu::Instance->DebugAreaRoot->IsActive());
    }
}
