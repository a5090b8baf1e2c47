/*
 * Turns the settings of an editor scene into game data: it loads the tables, lists the levels to
 * choose from, and fits ships and participants with the chosen modules and turrets. OnCreated must
 * run first, as it sizes the module lists and restores the turrets that the equipping methods
 * read. The lists of names are built from the tables when first asked for.
 */
#include "client/tools/editor/GameEditor.h"

#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevelParticipant.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/bridge/ShellCustomTextFileReader.h"
#include "client/tools/editor/EditorSettings.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(GameEditor, RTRenderScenePrefab, UseCustomLevel, UseModuleScene, UseCampaignLevel, UseMultiplayerLevel,
                 SelectedMultiplayerLevelIdx, SelectedCampaignLevelIdx, SelectedModuleSceneIdx, SelectedCustomLevelIdx,
                 LevelDataIdx, CustomLevelDataIdx, DisableCenterSectorDamage, DisableCollapse, LevelZone,
                 OwnBattleshipIdx, OwnBattleshipLevel, ModulesLevel, EquippedModules, MyTurrets, EnemyBattleshipIdx,
                 EnemyBattleshipLevel, OverrideEnemyBSBotModules, EnemyOverrideEquippedModules, EnemyTurrets,
                 BattleshipVFighters_FighterType, BattleshipVFighters_NumFighters, TurnOffDamage, ShowLevelIntro,
                 GoToEndScreenImmediately, DynamicEnemyFighterSpawnOnCustomLevel1,
                 DynamicFriendlyFighterSpawnOnCustomLevel1, DynamicEnemyFighterSpawnOnCustomLevel2,
                 DynamicFriendlyFighterSpawnOnCustomLevel2, SpawnFighterAtLevel, DynamicAOESpawnOnCustomLevel,
                 SpawnAOEAtLevel);

void ParseField(std::string_view text, GameEditor::SortedDataRef& choice) {
    engine::ParseField(text, choice.DataIndex);
}

void GameEditor::OnCreated() {
    // EquipModules indexes these lists by slot without checking their size, so both must have
    // exactly kLoadoutSlots entries, however many the scene gave.
    EquippedModules.resize(kLoadoutSlots);
    EnemyOverrideEquippedModules.resize(kLoadoutSlots);
    // The tables must be loaded before the turrets are restored, because a saved turret names its
    // appearance by index.
    ReloadLogicDatatables();
    for (auto* turrets : {&MyTurrets, &EnemyTurrets}) {
        for (EditorOwnedTurretInfo& turret : *turrets) {
            turret.OnAfterDeserialize();
        }
    }
    Instance = this;
    InInScenePreview = UseModuleScene;
    RegisterChosenLevel();
}

void GameEditor::Update() {
    const bool isDown = engine::Input::GetPointer(engine::kRightMouseButton).IsDown;
    // A click counts on release. The exchange stands first so that it runs every frame and keeps
    // the button's state current; the second test catches a press and release that both fall
    // between two updates.
    const bool wasDown =
        std::exchange(m_wasSecondaryButtonDown, isDown) || engine::Input::WasPointerPressed(engine::kRightMouseButton);
    if (wasDown && !isDown && UseModuleScene) {
        GameUI::Instance->ShowModuleInfo(SelectedModuleSceneIdx.DataIndex);
    }
}

void GameEditor::ReloadLogicDatatables() {
    LogicConfig::CustomTextReader = std::make_shared<ShellCustomTextFileReader>();
    LogicConfig::initialize(false, "LogicData");
    LogicDataTables::Load();
    // Emptied lists are filled from the new tables on the next request. Callers should not keep a
    // reference to their entries across a reload.
    m_campaignLevelNames.clear();
    m_multiplayerLevelNames.clear();
    if (ReloadDataTablesCallback) {
        ReloadDataTablesCallback();
    }
}

int32_t GameEditor::SeedFromClock() {
    using namespace std::chrono;
    // The cast keeps the low 32 bits of the milliseconds, so the seed can be negative and repeats
    // its cycle after about 49.7 days.
    return static_cast<int32_t>(floor<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

const std::vector<std::string>& GameEditor::GetAllZoneLevelNames() {
    if (m_zoneLevelNames.empty()) {
        for (const LogicLevelData& level : Tables().m_lstLevels) {
            if (level.Name.starts_with("MP_")) {
                m_zoneLevelNames.push_back(level.Name);
            }
        }
    }
    return m_zoneLevelNames;
}

const std::vector<std::string>& GameEditor::GetAllCampaignLevelNameS() {
    if (m_campaignLevelNames.empty()) {
        for (const LogicCampaignData& campaign : Tables().m_lstCampaigns) {
            m_campaignLevelNames.push_back(campaign.Name);
        }
    }
    return m_campaignLevelNames;
}

const std::vector<std::string>& GameEditor::GetAllMultiplayerLevelNamesWithIDs() {
    if (m_multiplayerLevelNames.empty()) {
        for (const LogicLevelData& level : Tables().m_lstLevels) {
            // A level that shares its name with a campaign is left to the campaign list.
            if (!Tables().GetCampaignByName(level.Name)) {
                // ResolveLevelChoice takes the name from behind the first space, so "[12] Arena"
                // yields "Arena". The bracketed part must stay free of spaces.
                m_multiplayerLevelNames.push_back(fmt::format("[{0}] {1}", level.DataIndex(), level.Name));
            }
        }
    }
    return m_multiplayerLevelNames;
}

void GameEditor::EquipModules(LogicBattleship& ship, const std::vector<SortedDataRef>& modules) const {
    for (uint8_t slot = 0; slot < kLoadoutSlots; ++slot) {
        // An empty slot is skipped but still counted: with slot 0 empty and slot 1 filled, the
        // module comes first in EquippedModules and yet keeps slot 1.
        if (modules[slot].DataIndex != SortedDataRef::kNone) {
            const LogicModuleData& row =
                ChosenBy("An equipped module", modules[slot].DataIndex, Tables().m_lstModuleData);
            // One level applies to all modules but is checked against each row, so it throws if
            // any chosen module has fewer levels. A setting of 3 becomes 2.
            const int32_t level = UpgradeLevelFrom("ModulesLevel", ModulesLevel, row);
            ship.EquippedModules.push_back(LogicModule::CreateModule(row, ship, slot, level));
        }
    }
    InitPassiveAbilityFunc(ship);
}

void GameEditor::EquipSelectedTurretsOnShip(LogicBattleship& ship, bool isEnemy) const {
    const std::vector<EditorOwnedTurretInfo>& turrets = isEnemy ? EnemyTurrets : MyTurrets;
    // The ship's mounts set the count. With three mounts and one turret in the list, mounts 1 and
    // 2 get the weak turret; turrets beyond the last mount are ignored.
    for (size_t i = 0; i < ship.GetBattleshipData()->TurretPos.size(); ++i) {
        const LogicTurretValues stats =
            i < turrets.size() ? turrets[i].GetLogicValues() : LogicTurretValues::CreateDefaultWeakTurret();
        ship.Turrets.push_back(std::make_unique<LogicTurret>(stats, false, ship, static_cast<int32_t>(i)));
    }
}

void GameEditor::SetSelectedTurretsOnPlayer(LogicLevelParticipant& participant, bool isEnemy) const {
    const std::vector<EditorOwnedTurretInfo>& turrets = isEnemy ? EnemyTurrets : MyTurrets;
    // Unlike on a ship, missing turrets are not filled up here, and those past kLoadoutSlots are
    // dropped.
    for (size_t i = 0; i < std::min(turrets.size(), kLoadoutSlots); ++i) {
        participant.Turrets.emplace_back(turrets[i].GetLogicValues());
    }
}
