#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/math/LogicVector2.h"
#include "client/tools/editor/EditorOwnedTurretInfo.h"
#include "client/tools/levels/CustomLevels.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class LogicBattleship;
class LogicCampaignData;
class LogicLevel;
class LogicLevelData;
class LogicLevelListener;
class LogicLevelParticipant;
class LogicModuleData;
class LogicRandom;
class LogicReplay;
class LogicSceneData;

/// Describes a level to be played without a server: a level row with a chosen ship, one of the test levels, or a
/// module's preview scene. It only installs the function that makes the level; EditorHost supplies the hooks and runs
/// it. It also keeps the replay of that level, and the slots that replays are saved in.
class GameEditor : public engine::Component {
public:
    using PopulateFunc = std::function<void(LogicLevel&)>;

    /// A choice among the rows of a table; a template writes the row's index.
    struct SortedDataRef {
        static constexpr int32_t kNone = -1;

        int32_t IndexOnSortedList = kNone;
        int32_t DataIndex = kNone;
    };

    static constexpr int64_t kLocalPlayerId = 1;
    static constexpr const char* kLocalPlayerName = "Offline Player";
    static constexpr size_t kLoadoutSlots = 8;
    static constexpr int kReplaySlots = 3;

    static constexpr std::array GameEditorCustomLevelPrettyNames{
        "Battleship", "Battleship Vs Battleship", "Battleship Vs Fighters", "Stress Test", "Penetration Test"};
    static constexpr std::array GameEditorCustomLevelPopulateFuncs{
        CustomLevel_Battleship::Populate, CustomLevel_BattleshipVsBattleship::Populate,
        CustomLevel_BattleshipVsFighters::Populate, CustomLevel_StressTest::Populate,
        CustomLevel_PenetrationTest::Populate};

    static inline engine::Handle<GameEditor> Instance;

    // The preview scene that was set up last.
    static inline const LogicSceneData* SceneData = nullptr;
    static inline LogicVector2 CameraPos;
    static inline int32_t CameraZoom = 0;

    // The hooks that the host installs.
    static inline std::function<std::shared_ptr<LogicLevel>(const LogicLevelData&, int64_t levelId,
                                                            std::shared_ptr<LogicLevelListener>, int32_t seed)>
        CreateLevelLayoutFunc;
    static inline std::function<std::shared_ptr<LogicLevel>(
        const LogicLevelData&, const LogicCampaignData*, int64_t levelId, std::shared_ptr<LogicLevelListener>,
        int32_t seed, const std::vector<LogicLevelParticipant>&, int32_t zone, bool ranked)>
        CreateLevelFunc;
    static inline std::function<void(LogicLevel&, int64_t localPlayerId)> CreateStressTestLevelFunc;
    static inline std::function<void(LogicBattleship&)> InitPassiveAbilityFunc;
    static inline std::function<void(LogicBattleship&, std::vector<int32_t>& installedModules,
                                     std::vector<int32_t>& moduleLevels, LogicLevel&, LogicRandom&)>
        InitModulesForShipAndPlayerFunc;
    static inline std::function<void()> ReloadDataTablesCallback;

    engine::Template RTRenderScenePrefab;
    bool InInScenePreview = false;

    // Which level. With none of the switches, it is the row LevelDataIdx.
    bool UseCustomLevel = false;
    bool UseModuleScene = false;
    bool UseCampaignLevel = false;
    bool UseMultiplayerLevel = false;
    int32_t SelectedMultiplayerLevelIdx = 0;
    int32_t SelectedCampaignLevelIdx = 0;
    SortedDataRef SelectedModuleSceneIdx;
    int32_t SelectedCustomLevelIdx = 0;
    int32_t LevelDataIdx = 0;
    /// The level row whose map a test level uses.
    int32_t CustomLevelDataIdx = 0;
    bool DisableCenterSectorDamage = false;
    bool DisableCollapse = false;
    int32_t LevelZone = 1;

    int32_t OwnBattleshipIdx = 0;
    int32_t OwnBattleshipLevel = 1;
    int32_t ModulesLevel = 1;
    std::vector<SortedDataRef> EquippedModules;
    std::vector<EditorOwnedTurretInfo> MyTurrets;

    int32_t EnemyBattleshipIdx = 0;
    int32_t EnemyBattleshipLevel = 1;
    bool OverrideEnemyBSBotModules = false;
    std::vector<SortedDataRef> EnemyOverrideEquippedModules;
    std::vector<EditorOwnedTurretInfo> EnemyTurrets;
    int32_t BattleshipVFighters_FighterType = 0;
    int32_t BattleshipVFighters_NumFighters = 1;

    bool TurnOffDamage = false;
    bool ShowLevelIntro = false;
    bool GoToEndScreenImmediately = false;

    // A scene may set these, but no level reads them.
    SortedDataRef DynamicEnemyFighterSpawnOnCustomLevel1;
    SortedDataRef DynamicFriendlyFighterSpawnOnCustomLevel1;
    SortedDataRef DynamicEnemyFighterSpawnOnCustomLevel2;
    SortedDataRef DynamicFriendlyFighterSpawnOnCustomLevel2;
    int32_t SpawnFighterAtLevel = 1;
    int32_t DynamicAOESpawnOnCustomLevel = 0;
    int32_t SpawnAOEAtLevel = 1;

    static void ReloadLogicDatatables();
    /// The system's count of milliseconds.
    static int32_t SeedFromClock();

    static const std::vector<std::string>& GetAllZoneLevelNames();
    static const std::vector<std::string>& GetAllCampaignLevelNameS();
    /// The rows that belong to no campaign, each as "[index] name".
    static const std::vector<std::string>& GetAllMultiplayerLevelNamesWithIDs();

    void EquipSelectedModulesOnShip(LogicBattleship& ship) const { EquipModules(ship, EquippedModules); }
    void EquipSelectedEnemyOverrideModulesOnShip(LogicBattleship& ship) const {
        EquipModules(ship, EnemyOverrideEquippedModules);
    }
    void EquipSelectedTurretsOnShip(LogicBattleship& ship, bool isEnemy) const;
    void SetSelectedTurretsOnPlayer(LogicLevelParticipant& participant, bool isEnemy) const;

    // Each of these installs a level generator, in GameEditorLevels.cpp.

    static void RegisterScene(const std::string& sceneName, int32_t sceneEndTick);
    static void RegisterEditorLevelCreationFunc(PopulateFunc populate);
    static void RegisterCustomScene(PopulateFunc populate, int32_t customLevelDataIndex, bool disableCenterSectorDamage,
                                    bool disableCollapse);

    // Replays, in GameEditorReplays.cpp. Failures are shown as messages.

    static std::filesystem::path ReplayFile(int slot);
    /// Starts the recording.
    void OnLevelCreated(std::shared_ptr<LogicLevel> level);
    void EnterReplayMode();
    void SaveReplay(int slot);
    void LoadReplay(int slot);

protected:
    void OnCreated() override;
    void Update() override;

private:
    void RegisterChosenLevel();
    std::shared_ptr<LogicLevel> CreateOfflineLevel() const;
    const LogicModuleData& SceneModule() const;
    void EquipModules(LogicBattleship& ship, const std::vector<SortedDataRef>& modules) const;
    const std::shared_ptr<LogicReplay>& ReplayUpToNow();
    void PlayReplay(const std::shared_ptr<LogicReplay>& replay) const;

    static inline std::vector<std::string> m_zoneLevelNames;
    static inline std::vector<std::string> m_campaignLevelNames;
    static inline std::vector<std::string> m_multiplayerLevelNames;

    std::shared_ptr<LogicLevel> m_replayLevel;
    bool m_wasSecondaryButtonDown = false;
};

void ParseField(std::string_view text, GameEditor::SortedDataRef& choice);
