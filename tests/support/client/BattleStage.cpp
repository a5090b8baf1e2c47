/*
 * Shows a locally simulated match in place of the home screen, so that a test can look at a battle
 * from a chosen tick on. The constructor logs in and unloads the home UI. ShowMatch then builds a
 * level, ticks it forward and hands it to the client. View and WatchTheFight work on
 * Game::CurrentLevel(), so they need a ShowMatch before them.
 */
#include "support/client/BattleStage.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Game.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "match_builder/MatchBuilder.h"

BattleStage::BattleStage(glm::ivec2 screenSize) : TestClient(screenSize) {
    StartAtHome();
    GameUI::Instance->UnloadHomeUI();
    Step();
}

std::shared_ptr<LogicLevel> BattleStage::CreateMatch(std::string_view levelName,
                                                     std::shared_ptr<LogicLevelListener> listener) {
    const MatchSetup setup{.Level = Tables().GetLevelByName(levelName), .LevelID = 1, .Seed = 700021, .Zone = 4};
    return MatchBuilder::CreateLevel(setup, std::move(listener));
}

LogicLevel& BattleStage::ShowMatch(std::string_view levelName, int32_t firstTick) {
    const auto level = CreateMatch(levelName, std::make_shared<ClientLevel>());
    // Stops early if the match ends first, so the level shown may stand at a lower tick than was
    // asked for.
    while (level->CurrentTick < firstTick && !level->MatchEnded()) {
        level->NextTick();
    }
    LocalPlayer().SetId(level->ParticipatingPlayerInfos.begin()->first);
    // As a replay, the level does not wait for the server's checkpoints.
    ClientApplication::Instance->CurrentReplay = std::make_shared<LogicReplay>();
    ClientApplication::Instance->SetLoadedLevel(level);
    level->Listener->Client_OnLevelDataReceived(*level);
    Step();
    return *level;
}

ClientLevel& BattleStage::View() const {
    return *ClientLevel::Of(Game::CurrentLevel());
}

void BattleStage::WatchTheFight(float zoom) {
    constexpr int32_t kReach = 4000;
    const LogicLevel& level = *Game::CurrentLevel();
    // Starts below zero so that the first ship is taken even with no fighter near it. A later ship
    // needs strictly more fighters, so among equals the first one visited keeps the camera.
    int32_t most = -1;
    level.IterateThroughAllBattleships([&](const LogicBattleship& ship) {
        int32_t nearby = 0;
        level.IterateThroughAllFighters([&](const LogicFighter& fighter) {
            nearby += (fighter.GetPosition() - ship.GetPosition()).GetAnyLength() < kReach ? 1 : 0;
        });
        if (nearby > most) {
            most = nearby;
            GameCamera::Instance->SetLookAtPoint(ToWorld(ship.GetPosition()), false);
        }
    });
    GameCamera::Instance->SetZoomDirect(zoom);
    Step();
}
