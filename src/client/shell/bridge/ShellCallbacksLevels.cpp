/*
 * Connects the logic's levels with their views: it supplies the listener for a new level, turns a
 * received replay into a running level, and shows pings. A replay is refused before it starts if
 * it is missing or its level cannot be loaded, and abandoned later if one of its commands fails.
 */
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommand.h"
#include "Logic/level/commands/LogicReplay.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/PingTeammate.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/HomeUI.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/bridge/ShellCallbacks.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "engine/scene/Log.h"

namespace {

/// The home screen has faded out in expectation of the replay.
void RefuseReplay(std::string_view reasonKey) {
    GameUI::Instance->AddHUDMessage(Loc(reasonKey), true);
    if (HomeUI::Instance) {
        HomeUI::Instance->FadeInstance->StartFadeIn();
    }
}

void AbandonReplay(const LogicCommand&) {
    // Several commands of one tick may fail, and the first has left the replay already.
    if (ClientApplication::Instance->CurrentReplay) {
        GameUI::Instance->AddHUDMessage(Loc("TID_REPLAY_ERROR"), true);
        Game::Instance->StartTransitioningToHomeUI();
    }
}

} // namespace

std::unique_ptr<LogicLevelListener> ShellCallbacks::CreateLevelListener() {
    return std::make_unique<ClientLevel>();
}

void ShellCallbacks::OnReplayDataReceived(const std::shared_ptr<LogicReplay>& replay, bool /*error*/) {
    if (!replay) {
        RefuseReplay("TID_ACTIVITY_REPLAY_GONE");
        return;
    }
    // The level stays local until it has loaded. If loading throws, the application still holds
    // whatever level it had before, and only the notice and the fade are needed.
    const auto level = LogicLevel::Create(replay->LevelID, CreateLevelListener());
    try {
        level->LoadFromFB(replay->LevelInitialStatus);
    } catch (const std::exception& error) {
        engine::LogWarning("Cannot load the level of a replay: {}", error.what());
        RefuseReplay("TID_REPLAY_ERROR");
        return;
    }
    for (const auto& command : replay->Commands) {
        // Each command is booked for the tick it was recorded on, so one executed on tick 120 runs
        // on tick 120 again.
        level->CommandManager.ScheduleCommand(command, command->Replay_TickExecutedOn);
    }
    level->CommandManager.CommandFailedCallback = AbandonReplay;

    const std::shared_ptr<ClientLevel> view = ClientLevel::CreateReplayLevel(*level);
    ClientApplication::Instance->SetLoadedLevel(level);
    Game::Instance->StartLoadingLevel(*view);
    ClientApplication::Instance->CurrentReplay = replay;
}

void ShellCallbacks::OnPingReceived(int64_t levelID, int32_t targetObjectID, uint8_t pingType, int64_t senderPlayerId) {
    // A ping for a level other than the one on screen is dropped.
    if (LevelUI::Instance && LevelUI::Instance->GetLogicLevel().LevelID == levelID) {
        LevelUI::Instance->PingTeammate->ShowPing(pingType, targetObjectID, senderPlayerId);
    }
}
