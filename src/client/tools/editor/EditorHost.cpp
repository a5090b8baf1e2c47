#include "client/tools/editor/EditorHost.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/io/Files.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommand.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/tools/debug/DebugMenu.h"
#include "client/tools/editor/CsvRowFile.h"
#include "client/tools/editor/EditorSettings.h"
#include "client/tools/editor/GameEditor.h"
#include "client/tools/editor/GameEditorScene.h"
#include "client/tools/editor/Gizmos.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/ClientUtils.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "match_builder/Loadout.h"
#include "match_builder/MatchBuilder.h"
#include "match_builder/StressTest.h"

ENGINE_COMPONENT(EditorHost);

namespace {

constexpr const char* kHostScene = "scenes/Editor";
/// Half the width or height of the map that is in view at first, whichever is less, in world units.
constexpr float kOpeningViewRadius = 11;
/// Room for a preview's wide frame, as a multiple of half its height.
constexpr engine::Vec2 kSceneViewRoom{2, 1.3f};

void InstallHooks() {
    GameEditor::CreateLevelLayoutFunc = MatchBuilder::CreateLevelLayout;
    GameEditor::CreateLevelFunc = [](const LogicLevelData& row, const LogicCampaignData* campaign, int64_t levelId,
                                     std::shared_ptr<LogicLevelListener> listener, int32_t seed,
                                     const std::vector<LogicLevelParticipant>& players, int32_t zone, bool ranked) {
        return MatchBuilder::CreateLevel({&row, campaign, levelId, seed, players, zone, ranked}, std::move(listener));
    };
    GameEditor::CreateStressTestLevelFunc = StressTest::Populate;
    GameEditor::InitPassiveAbilityFunc = Loadout::InitPassiveAbility;
    GameEditor::InitModulesForShipAndPlayerFunc = [](LogicBattleship& ship, std::vector<int32_t>& modules,
                                                     std::vector<int32_t>& levels, LogicLevel&, LogicRandom& rng) {
        Loadout::InitModulesForShipAndPlayer(ship, modules, levels, rng);
    };
    GameEditor::ReloadDataTablesCallback = ClientUtils::ReloadStrings;
    GameEditorScene::ReadCsvRowCallback = CsvRowFile::ReadRow;
    GameEditorScene::WriteCsvRowCallback = CsvRowFile::WriteRow;
}

void LogInOfflinePlayer() {
    auto player = std::make_unique<LogicHumanPlayer>();
    player->SetId(GameEditor::kLocalPlayerId);
    player->Name = GameEditor::kLocalPlayerName;
    player->TechManager = std::make_unique<LogicTechManager>(*player);
    player->ShipManager = std::make_unique<LogicShipManager>(*player);
    player->TurretManager = std::make_unique<LogicTurretManager>(*player);
    player->Campaign = std::make_unique<LogicCampaignManager>(*player);
    player->ShopManager = std::make_unique<LogicShopManager>(*player);
    ClientApplication::Instance->SetLocalPlayer(std::move(player));
    LogicCallbacks::Instance->OnLocalPlayerRefreshed(false, static_cast<int32_t>(PlayerSaveFields::All));
}

/// A scene's author chooses by number, and finds the numbers in the debug menu's log.
void LogLevelChoices() {
    const auto list = [](std::string_view title, const auto& names) {
        DebugMenu::AddLogLine(fmt::format("{}: {}", title, fmt::join(names, ", ")));
    };
    list("Test levels", GameEditor::GameEditorCustomLevelPrettyNames);
    list("Campaign levels", GameEditor::GetAllCampaignLevelNameS());
    list("Multiplayer levels", GameEditor::GetAllMultiplayerLevelNamesWithIDs());
    list("Zone levels", GameEditor::GetAllZoneLevelNames());
}

/// Turns a place in the list of campaign or multiplayer levels into the level row.
void ResolveLevelChoice(GameEditor& editor) {
    std::string name;
    if (editor.UseCampaignLevel) {
        name = ChosenBy("SelectedCampaignLevelIdx", editor.SelectedCampaignLevelIdx,
                        GameEditor::GetAllCampaignLevelNameS());
    } else if (editor.UseMultiplayerLevel) {
        const std::string& entry = ChosenBy("SelectedMultiplayerLevelIdx", editor.SelectedMultiplayerLevelIdx,
                                            GameEditor::GetAllMultiplayerLevelNamesWithIDs());
        name = entry.substr(entry.find(' ') + 1);
    } else {
        return;
    }
    const LogicLevelData* row = Tables().GetLevelByName(name);
    if (!row) {
        throw std::runtime_error(fmt::format("levels.csv has no row named {}", name));
    }
    editor.LevelDataIdx = row->DataIndex();
}

/// The level as its replay will load it, so that nothing a snapshot leaves out can set the two apart.
std::shared_ptr<LogicLevel> ThroughSnapshot(const LogicLevel& built) {
    auto level = LogicLevel::Create(built.LevelID, LogicCallbacks::Instance->CreateLevelListener());
    level->LoadFromFB(built.SaveSnapshot());
    return level;
}

void ScheduleCommand(const std::shared_ptr<LogicCommand>& command) {
    LogicLevel& level = *Game::CurrentLevel();
    const int32_t tick = std::max(command->FutureTickToScheduleOn, level.CurrentTick + 1);
    // With a tick left in it, the command would pass without the hydrogen to pay for it.
    command->FutureTickToScheduleOn = LogicCommand::kAsSoonAsPossible;
    level.CommandManager.ScheduleCommand(command, tick);
}

/// The end screen of a match waits for this.
LogicMatchResult ResultOf(const LogicLevel& level) {
    LogicMatchResult result;
    result.LevelID = level.LevelID;
    result.LevelDataIdx = level.LevelDataIndex();
    for (const auto& [playerId, participant] : level.ParticipatingPlayerInfos) {
        LogicLevelParticipant& entry = result.Participants.emplace_back(participant);
        // A match that is ended from outside has placed nobody.
        if (entry.FinalPositionInlevel == LogicLevelParticipant::kUndecided) {
            entry.FinalPositionInlevel = LogicLevelParticipant::kSecondPlace;
        }
        if (playerId == LocalPlayer().Id()) {
            result.FinalPosition = entry.FinalPositionInlevel;
        }
    }
    return result;
}

/// In place of the opening flight. `reach` is how far the view must extend from the point, to the side and upward.
void LookAt(LogicVector2 point, engine::Vec2 reach) {
    GameCamera& camera = *GameCamera::Instance;
    const float size = std::max(reach.x / camera.GetCamera().Aspect(), reach.y);
    const float share = engine::InverseLerp(camera.MinOrthoSize, camera.MaxOrthoSize, size);
    camera.StopAllMoves();
    camera.SetZoomDirect(engine::Lerp(camera.MinZoomFactor, 1, share));
    camera.SetLookAtPoint(ToWorld(point), false);
    ClientLevel::Of(Game::CurrentLevel())->GetLevelUI()->HideAnnouncement();
}

void OpenCamera(const LogicLevel& level) {
    if (GameEditor::SceneData && GameEditor::CameraZoom > 0) {
        LookAt(GameEditor::CameraPos, kSceneViewRoom * Ratio(GameEditor::CameraZoom, LogicMath::kOneFP));
    } else if (!level.CustomBehavior && !(GameEditor::Instance && GameEditor::Instance->ShowLevelIntro)) {
        const LogicBattleship* ship = level.GetShipForPlayer(LocalPlayer().Id());
        LookAt(ship ? ship->GetPosition() : LogicVector2(), engine::Vec2(kOpeningViewRadius));
    }
}

} // namespace

void EditorHost::Launch(std::filesystem::path sceneFile) {
    s_sceneFile = std::move(sceneFile);
    s_hasFailed = false;
    engine::Scene::Current().Load(kHostScene);
}

void EditorHost::OnStarted() {
    if (Game::Instance->HasFailedToStart()) {
        SetEnabled(false);
        return;
    }
    OfflineHost::Instance = this;
    Attempt(OpenScene);
}

void EditorHost::OnDestroyed() {
    OfflineHost::Instance = nullptr;
    ClientApplication::OfflineLevelGeneratorFunc = nullptr;
    GameEditor::SceneData = nullptr;
}

void EditorHost::Attempt(void (*step)()) {
    try {
        step();
    } catch (const std::exception& error) {
        engine::LogError("Cannot play {}: {}", s_sceneFile.string(), error.what());
        s_hasFailed = true;
        // The splash screen would take a player without a level to the home screen.
        ClientApplication::Instance->SetLocalPlayer(nullptr);
        engine::Engine::Current().Quit();
    }
}

void EditorHost::OpenScene() {
    InstallHooks();
    LogInOfflinePlayer();
    // Absolute, so that it cannot be the name of one of the game's own templates.
    const std::string name = std::filesystem::absolute(s_sceneFile).replace_extension();
    engine::TemplateLibrary& templates = engine::Scene::Current().Templates();
    templates.Forget(name);
    templates.Define(name, Files::Read(s_sceneFile));
    engine::Instantiate(name);

    if (!GameEditor::Instance && !GameEditorScene::Instance) {
        throw std::runtime_error("it holds neither a GameEditor nor a GameEditorScene");
    }
    if (!ClientApplication::OfflineLevelGeneratorFunc) {
        throw std::runtime_error("its level could not be set up");
    }
    LogLevelChoices();
    if (GameEditor::Instance) {
        ResolveLevelChoice(*GameEditor::Instance);
    }
    StartLevel();
}

void EditorHost::StartLevel() {
    std::shared_ptr<LogicLevel> level = ClientApplication::OfflineLevelGeneratorFunc();
    // A preview scene is not recorded, because a replay has no way to hold its spawns.
    if (GameEditor::Instance && !GameEditor::SceneData) {
        level = ThroughSnapshot(*level);
        GameEditor::Instance->OnLevelCreated(level);
    }
    LocalPlayer().RecentMatches.clear();
    ClientApplication::Instance->SetLoadedLevel(level);
    level->Listener->Client_OnLevelDataReceived(*level);
    OpenCamera(*level);
}

void EditorHost::OnLevelLeft() {
    // Not at once, as this may come from inside a tick.
    After(engine::NextFrame(), [] { Attempt(StartLevel); });
}

void EditorHost::LateUpdate() {
    const LogicLevel* level = Game::CurrentLevel();
    if (!level || ClientApplication::Instance->CurrentReplay) {
        return;
    }
    // Any further ahead, and the level would hurry to catch up.
    const int32_t confirmedTick = level->CurrentTick + 2 * LogicTime::TicksPerCheckpoint;
    ClientApplication::Instance->SetAcknowledgedCheckpoint(
        std::min(confirmedTick, ClientApplication::ToolsBuild_EndTick));
    if (level->MatchEnded() && !level->SPBehavior && LocalPlayer().RecentMatches.empty()) {
        LocalPlayer().RecentMatches.push_back(ResultOf(*level));
    }
}

void EditorHost::HandleRequest(const LogicMessage& request) {
    if (const auto* order = dynamic_cast<const LogicMessageAddCommand*>(&request)) {
        ScheduleCommand(order->RequestedCommand);
    } else if (dynamic_cast<const LogicMessageStartCampaignMap*>(&request)) {
        OnLevelLeft();
    }
}

void EditorHost::Draw(const engine::DrawContext& context) {
    if (const auto menu = DebugMenu::Instance; menu && menu->activeMouseDragPos) {
        Gizmos::DrawLine(context, menu->mouseDownPos, *menu->activeMouseDragPos, engine::Color::White());
    }
}
