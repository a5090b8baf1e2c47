/*
 * Points the logic's configuration at a folder of data files, loads the tables from it, and picks
 * level names out of them.
 */
#include "support/logic/ShippedTables.h"

#include <memory>

#include "BuildPaths.h"
#include "Logic/LogicConfig.h"

const LogicDataTables& LoadShippedTables() {
    return LoadTables(std::string(build_paths::kAssets) + "/LogicData");
}

const LogicDataTables& LoadTables(const std::string& dataFolder) {
    // The reader, language and folder are set first because the loading depends on them.
    LogicConfig::CustomTextReader = std::make_shared<StreamTextFileReader>();
    LogicConfig::LanguageCode = "en";
    LogicConfig::initialize(false, dataFolder);
    return LogicDataTables::Load();
}

void EnsureTablesAreLoaded() {
    if (!LogicDataTables::Instance) {
        LoadShippedTables();
    }
}

std::vector<std::string> MultiplayerLevelNames() {
    std::vector<std::string> names;
    // Needs loaded tables; a row whose MPMinZone is 0 or less is left out.
    for (const LogicLevelData& row : LogicDataTables::Instance->m_lstLevels) {
        if (row.MPMinZone > 0) {
            names.push_back(row.Name);
        }
    }
    return names;
}
