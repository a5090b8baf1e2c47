#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Logic/data/DataTable.h"
#include "Logic/data/LogicGlobals.h"
#include "Logic/data/meta/LogicArtifactData.h"
#include "Logic/data/meta/LogicBadgeColorData.h"
#include "Logic/data/meta/LogicBadgeIconData.h"
#include "Logic/data/meta/LogicCampaignData.h"
#include "Logic/data/meta/LogicEventData.h"
#include "Logic/data/meta/LogicLanguageData.h"
#include "Logic/data/meta/LogicNamesData.h"
#include "Logic/data/meta/LogicPortraitData.h"
#include "Logic/data/meta/LogicRegionData.h"
#include "Logic/data/meta/LogicTurretAppearanceData.h"
#include "Logic/data/meta/LogicTurretBoostData.h"
#include "Logic/data/meta/LogicZoneData.h"
#include "Logic/data/meta/LogicZoneProgressionData.h"
#include "Logic/data/simulation/LogicBattleshipData.h"
#include "Logic/data/simulation/LogicEffectAreaData.h"
#include "Logic/data/simulation/LogicFighterData.h"
#include "Logic/data/simulation/LogicLevelData.h"
#include "Logic/data/simulation/LogicModuleData.h"
#include "Logic/data/simulation/LogicPassiveAbilityData.h"
#include "Logic/data/simulation/LogicProjectileData.h"
#include "Logic/data/simulation/LogicSceneData.h"
#include "Logic/data/simulation/LogicSpawnCycleData.h"
#include "Logic/data/simulation/LogicSpawnerData.h"
#include "Logic/data/simulation/LogicWeaponData.h"

class CsvTable;

/// All the rules of the game, and its texts in one language. Read-only once loaded, and so safe on any thread.
class LogicDataTables {
public:
    enum class ArtifactKind { LargeTurret, SmallTurret, ShipXP, Large, Small };

    static constexpr int32_t MAX_ZONES = 16;
    /// How far beyond its range a search for targets must look, so as not to miss the tip of a hull.
    static constexpr int32_t MaxBattleshipHalfLength = 1500;

    /// The files whose digests the server checks.
    static constexpr std::array<std::string_view, 27> s_csvFilenames = {"globals.csv",
                                                                        "player_default_names.csv",
                                                                        "languages.csv",
                                                                        "loc_strings_en.csv",
                                                                        "battleships.csv",
                                                                        "modules.csv",
                                                                        "projectiles.csv",
                                                                        "artifacts.csv",
                                                                        "levels.csv",
                                                                        "fighters.csv",
                                                                        "weapons.csv",
                                                                        "scenes.csv",
                                                                        "badge_icons.csv",
                                                                        "badge_colors.csv",
                                                                        "regions.csv",
                                                                        "effect_areas.csv",
                                                                        "events.csv",
                                                                        "spawners.csv",
                                                                        "campaign.csv",
                                                                        "zones.csv",
                                                                        "passive_abilities.csv",
                                                                        "turret_appearances.csv",
                                                                        "portraits.csv",
                                                                        "turret_boosts.csv",
                                                                        "zone_progression.csv",
                                                                        "ship_ranks.csv",
                                                                        "spawn_cycles.csv"};

    /// The tables loaded last. Null before the first load and after a failed one.
    static inline const LogicDataTables* Instance = nullptr;

    LogicGlobals Globals;
    /// The ship influence at which each rank begins.
    std::vector<int32_t> m_lstShipRanks;

    DataTable<LogicSpawnCycleData> m_lstSpawnCycles;
    DataTable<LogicSpawnerData> m_lstSpawners;
    DataTable<LogicZoneData> m_lstZones;
    DataTable<LogicRegionData> m_lstRegions;
    DataTable<LogicBadgeIconData> m_lstBadgeIconData;
    DataTable<LogicBadgeColorData> m_lstBadgeColorData;
    DataTable<LogicLanguageData> m_lstLanguages;
    DataTable<LogicNamesData> m_lstPlayerDefaultNamesData;
    DataTable<LogicEffectAreaData> m_lstEffectAreas;
    DataTable<LogicLevelData> m_lstLevels;
    DataTable<LogicProjectileData> m_lstProjectiles;
    DataTable<LogicModuleData> m_lstModuleData;
    DataTable<LogicWeaponData> m_lstWeaponDatas;
    DataTable<LogicFighterData> m_lstFighterData;
    DataTable<LogicPassiveAbilityData> m_lstPassiveAbilities;
    DataTable<LogicBattleshipData> m_lstBattleshipData;
    DataTable<LogicArtifactData> m_lstArtifacts;
    DataTable<LogicSceneData> m_lstSceneData;
    DataTable<LogicEventData> m_lstEvents;
    DataTable<LogicCampaignData> m_lstCampaigns;
    DataTable<LogicTurretAppearanceData> m_lstTurretAppearances;
    DataTable<LogicPortraitData> m_lstPortraits;
    DataTable<LogicTurretBoostData> m_lstTurretBoosts;
    DataTable<LogicZoneProgressionData> m_lstZoneProgression;

    /// Loads a new set of tables as LogicConfig says, and makes it the Instance. Throws if a file is missing or broken.
    /// Earlier sets are kept until the program ends, because a level or player may outlive a reload with its rows.
    static const LogicDataTables& Load();
    /// Reads one of the files on its own, as Load would read it, and throws where Load would. Its rows find those of
    /// the other files among the current tables, which stay as they are, and nothing is kept. A small part of a load.
    static void CheckFile(std::string_view file);

    LogicDataTables(const LogicDataTables&) = delete;
    LogicDataTables& operator=(const LogicDataTables&) = delete;
    ~LogicDataTables();

    std::string GetFilePath(std::string_view file) const;

    const LogicSpawnCycleData* GetSpawnCycleByName(std::string_view name) const {
        return m_lstSpawnCycles.FindByName(name);
    }
    const LogicModuleData* GetModuleByName(std::string_view name) const { return m_lstModuleData.FindByName(name); }
    const LogicEffectAreaData* GetEffectAreaByName(std::string_view name) const {
        return m_lstEffectAreas.FindByName(name);
    }
    const LogicWeaponData* GetWeaponDataByName(std::string_view name) const {
        return m_lstWeaponDatas.FindByName(name);
    }
    const LogicProjectileData* GetProjectileByName(std::string_view name) const {
        return m_lstProjectiles.FindByName(name);
    }
    const LogicArtifactData* GetArtifactByName(std::string_view name) const { return m_lstArtifacts.FindByName(name); }
    const LogicLevelData* GetLevelByName(std::string_view name) const { return m_lstLevels.FindByName(name); }
    const LogicCampaignData* GetCampaignByName(std::string_view name) const { return m_lstCampaigns.FindByName(name); }
    const LogicFighterData* GetFighterByName(std::string_view name) const {
        return m_lstFighterData.FindByNameIgnoringCase(name);
    }
    const LogicBattleshipData* GetShipByName(std::string_view name) const {
        return m_lstBattleshipData.FindByNameIgnoringCase(name);
    }
    const LogicSceneData* GetSceneByName(std::string_view name) const {
        return m_lstSceneData.FindByNameIgnoringCase(name);
    }
    const LogicBattleshipData& GetShipByIndex(int32_t index) const { return m_lstBattleshipData[index]; }

    /// In file order. Zones count from 1.
    std::vector<const LogicArtifactData*> GetArtifactsOfZone(int32_t zone, ArtifactKind kind) const;

    /// Empty for an unknown key, and for every key on a server.
    std::string GetLocString(std::string_view key) const;
    /// Fills in "{0}", then "{1}" and so on, so a placeholder inside a replacement is filled in by a later one.
    std::string GetLocString(std::string_view key, const std::vector<std::string>& replacements) const;

private:
    LogicDataTables();
    explicit LogicDataTables(std::string_view onlyFile);

    void loadAllTables();
    void LoadShipRanks();
    /// All of them, or the one named.
    void LoadRowTables(std::string_view onlyFile = {});
    const CsvTable& LoadTable(std::string_view file, bool createNameToRowMap);
    template <class Row>
    void InitializeDataArray(std::string_view csvFileName, DataTable<Row>& list);
    void IndexArtifacts();
    void ResolveReferences();
    std::string ChooseLanguage() const;
    void LoadLocTable(std::string_view file);

    std::string s_csvDataPath;
    std::vector<std::unique_ptr<CsvTable>> m_lstAllTables;
    std::map<std::pair<int32_t, ArtifactKind>, std::vector<const LogicArtifactData*>> m_artifactsByZone;
    std::map<std::string, std::string, std::less<>> m_locTable;
};
