// The generators of the three kinds of level that an editor scene can ask for.

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorCollapse.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/view/ClientLevel.h"
#include "client/shell/Shortcuts.h"
#include "client/tools/editor/EditorSettings.h"
#include "client/tools/editor/GameEditor.h"
#include "client_lib/ClientApplication.h"

namespace {

constexpr int64_t kEditorLevelId = 1000;
// Used where nothing should cut the level short: the largest tick that an int32_t can hold.
constexpr int32_t kNoEndTick = std::numeric_limits<int32_t>::max();
constexpr int32_t kBareMapSectors = 6;
constexpr int32_t kSceneMapSectors = 3;

// One count serves for all three extents of the grid, and every sector edge is 3500 units long.
void GenerateBareMap(LogicLevel& level, int32_t sectorsAcross) {
    constexpr int32_t kSectorEdge = 3500;
    level.GenerateHexGrid(sectorsAcross, sectorsAcross, sectorsAcross, kSectorEdge);
}

void UseStandardHydrogen(LogicLevel& level) {
    constexpr int32_t kPerSecondFP = 3000;
    constexpr int32_t kCapacity = 100;
    constexpr int32_t kBotPercent = 100;
    level.InitializeHydrogen(kPerSecondFP, kCapacity, kBotPercent);
}

// Sets the id and nothing else, so name, ship, modules and team keep the defaults of
// LogicLevelParticipant until the caller fills them.
LogicLevelParticipant BareParticipant(int64_t playerId) {
    LogicLevelParticipant participant;
    participant.Player.PlayerID = playerId;
    return participant;
}

// Destroys the first effect area of the sector at the origin; further areas there stay. A map
// without a sector at the origin, or with no area in it, is left as it is.
void RemoveCenterHazard(LogicLevel& level) {
    const LogicSector* center = level.HexGrid.GetSectorAtPosition({});
    if (center && !center->SortedEffectAreas.empty()) {
        (*center->SortedEffectAreas.begin())->DestroyObject();
    }
}

} // namespace

// UseCustomLevel wins over UseModuleScene when both are set. The choice of test level is looked up
// here, but the map row CustomLevelDataIdx is looked up only when the generator runs.
void GameEditor::RegisterChosenLevel() {
    // The end tick is static, and neither the custom nor the offline branch sets it. Without this
    // line, the end tick of a scene registered earlier would still apply.
    ClientApplication::ToolsBuild_EndTick = kNoEndTick;
    if (UseCustomLevel) {
        RegisterCustomScene(
            ChosenBy("SelectedCustomLevelIdx", SelectedCustomLevelIdx, GameEditorCustomLevelPopulateFuncs),
            CustomLevelDataIdx, DisableCenterSectorDamage, DisableCollapse);
    } else if (UseModuleScene) {
        // A scene picked here runs on without an end, whereas GameEditorScene passes its own
        // SceneEndTick to the same function.
        RegisterScene(SceneModule().Scene, kNoEndTick);
    } else {
        // The settings are read when the generator runs, not now, so changes made after
        // registering still count.
        ClientApplication::OfflineLevelGeneratorFunc = [self = engine::Handle<GameEditor>(this)] {
            return self->CreateOfflineLevel();
        };
    }
}

const LogicModuleData& GameEditor::SceneModule() const {
    return ChosenBy("SelectedModuleSceneIdx", SelectedModuleSceneIdx.DataIndex, Tables().m_lstModuleData);
}

// Builds a single participant from the settings and hands it to the host's CreateLevelFunc with
// the chosen row. The campaign is found by the name of the level row and may be null, which the
// code below takes to mean a level outside any campaign.
std::shared_ptr<LogicLevel> GameEditor::CreateOfflineLevel() const {
    const LogicLevelData& row = ChosenBy("LevelDataIdx", LevelDataIdx, Tables().m_lstLevels);
    const LogicCampaignData* campaign = Tables().GetCampaignByName(row.Name);
    const LogicBattleshipData& ship = ChosenBy("OwnBattleshipIdx", OwnBattleshipIdx, Tables().m_lstBattleshipData);
    // Zones count from 1, so the number of zones is itself a valid choice, unlike the row indices
    // below, which end at the count less one.
    const int32_t zone = CheckedSetting("LevelZone", LevelZone, 1, Tables().m_lstZones.Count());

    LogicLevelParticipant player = BareParticipant(kLocalPlayerId);
    player.Player.PlayerName = kLocalPlayerName;
    player.ShipDataIndex = ship.DataIndex();
    player.ShipUpgradeLevel = UpgradeLevelFrom("OwnBattleshipLevel", OwnBattleshipLevel, ship);
    for (const SortedDataRef& module : EquippedModules) {
        // The position in this list is the slot, so kNone is let through: an empty slot must keep
        // its place or the modules after it would move up.
        player.InstalledModulesPerSlot.push_back(CheckedSetting(
            "An equipped module", module.DataIndex, SortedDataRef::kNone, Tables().m_lstModuleData.Count() - 1));
    }
    // All eight slots get the same level, whether or not they hold a module. The setting counts
    // from 1 and the participant from 0, so the default of 1 is stored as 0.
    player.ModuleUpgradeLevels.assign(kLoadoutSlots, ModulesLevel - 1);
    SetSelectedTurretsOnPlayer(player, false);
    if (row.TeamBased) {
        player.TeamID = 0;
    }

    // The final false makes the match unranked. The clock gives the seed, so two runs with the
    // same settings can differ.
    auto level = CreateLevelFunc(row, campaign, kEditorLevelId, LogicCallbacks::Instance->CreateLevelListener(),
                                 SeedFromClock(), {player}, zone, false);
    if (campaign) {
        level->SetSinglePlayerCampaignMapIndex(campaign->DataIndex());
    }
    level->Tools_TurnOffDamage = TurnOffDamage;
    if (GoToEndScreenImmediately) {
        // The match is over before the level is handed out, so whoever receives it finds it
        // already ended.
        level->EndMatch(false);
    }
    return level;
}

// The generator sets up random numbers, map and local player before it calls populate, which may
// therefore rely on all three.
void GameEditor::RegisterEditorLevelCreationFunc(PopulateFunc populate) {
    ClientApplication::OfflineLevelGeneratorFunc = [populate = std::move(populate)] {
        auto level = LogicLevel::Create(kEditorLevelId, std::make_shared<ClientLevel>());
        level->InitializeRandom(SeedFromClock());
        GenerateBareMap(*level, kBareMapSectors);
        level->AddParticipant(BareParticipant(kLocalPlayerId));
        populate(*level);
        // A populate function that has set up its own hydrogen keeps it. One that has not, such as
        // a scene without a name, gets the standard supply.
        if (level->MaxHydroFp() == 0) {
            UseStandardHydrogen(*level);
        }
        return level;
    };
}

// Wraps the building of a scene in a populate function. The scene's row is looked up when the
// level is generated, so it comes from the tables loaded at that time, and an unknown name throws
// then rather than here.
void GameEditor::RegisterScene(const std::string& sceneName, int32_t sceneEndTick) {
    ClientApplication::ToolsBuild_EndTick = sceneEndTick;
    RegisterEditorLevelCreationFunc([sceneName](LogicLevel& level) {
        // Replaces the clock seed of the common generator with a fixed one, so that a scene starts
        // from the same random state on every run.
        level.InitializeRandom(0);
        GenerateBareMap(level, kSceneMapSectors);
        // No name means a bare map with the local player alone; SceneData and the camera values
        // keep what the last scene left in them.
        if (sceneName.empty()) {
            return;
        }
        level.AddParticipant(BareParticipant(LogicSceneData::EnemyPlayerId));
        SceneData = Tables().GetSceneByName(sceneName);
        if (!SceneData) {
            throw std::runtime_error(fmt::format("scenes.csv has no row named {}", sceneName));
        }
        CameraPos = SceneData->CameraPos;
        CameraZoom = SceneData->CameraZoom;
        SceneData->CreateSceneInLevel(level, LocalPlayer().Id());
        UseStandardHydrogen(level);
    });
}

// The map row and both switches are copied into the generator, so changing them in the editor has
// no effect until the level is registered again. Unlike RegisterScene, this leaves the end tick to
// the caller.
void GameEditor::RegisterCustomScene(PopulateFunc populate, int32_t customLevelDataIndex,
                                     bool disableCenterSectorDamage, bool disableCollapse) {
    ClientApplication::OfflineLevelGeneratorFunc = [=, populate = std::move(populate)] {
        const LogicLevelData& row = ChosenBy("CustomLevelDataIdx", customLevelDataIndex, Tables().m_lstLevels);
        auto level = CreateLevelLayoutFunc(row, kEditorLevelId, std::make_shared<ClientLevel>(), SeedFromClock());
        level->AddParticipant(BareParticipant(LocalPlayer().Id()));
        populate(*level);
        if (disableCenterSectorDamage) {
            RemoveCenterHazard(*level);
        }
        if (disableCollapse) {
            level->CollapseBehavior.reset();
        }
        return level;
    };
}
