/*
 * Loads the CSV files into one set of tables and publishes it through Instance. Load constructs a
 * set, which reads the globals, ship ranks and row tables, then indexes artifacts, links rows and
 * picks the language. It then digests the source files and publishes either the new set or an
 * equal one kept from before. CheckFile instead parses a single file into a temporary set and
 * leaves Instance alone. The look-ups at the end answer an unknown key with an empty result, not
 * an exception.
 */
#include "Logic/data/LogicDataTables.h"

#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicConfig.h"
#include "Logic/data/DataError.h"
#include "Logic/data/MD5Helper.h"
#include "Logic/data/csv/CsvCell.h"
#include "Logic/data/csv/CsvParser.h"
#include "Logic/data/csv/CsvTable.h"
#include "Logic/io/Files.h"
#include "Logic/math/LogicTime.h"

namespace {

using ArtifactKind = LogicDataTables::ArtifactKind;

// The turret flag is tested before the ship XP one, and a ship XP artifact has the same kind
// whatever its size.
ArtifactKind KindOf(const LogicArtifactData& artifact) {
    if (artifact.IsTurret) {
        return artifact.IsLarge ? ArtifactKind::LargeTurret : ArtifactKind::SmallTurret;
    }
    if (artifact.IsShipXP) {
        return ArtifactKind::ShipXP;
    }
    return artifact.IsLarge ? ArtifactKind::Large : ArtifactKind::Small;
}

template <class Row>
void ResolveAll(DataTable<Row>& table) {
    for (Row& row : table.Rows()) {
        row.ResolveReferences();
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// Splits "key","value". The quotes are skipped by position, so the value may hold quotes and commas of its own.
std::pair<std::string, std::string> ParseLocLine(const std::string& line) {
    // In "HI","a, b" the key ends at 3 and the value starts at 6. Of the 11 characters, the last
    // is the closing quote, which leaves 4 for the value.
    const size_t keyEnd = line.find("\",");
    const size_t valueStart = keyEnd + 3;
    // An empty value passes: in "K","" it starts at 5 of 6 characters. An empty line, or one that
    // stops before the value's closing quote position, does not.
    if (keyEnd == std::string::npos || keyEnd == 0 || valueStart >= line.size()) {
        throw DataError(R"(Expected "key","value")");
    }
    std::string value = line.substr(valueStart, line.size() - valueStart - 1);
    // Entries are split by line, so a line break inside a value is written as a backslash and an
    // n.
    ReplaceAll(value, "\\n", "\n");
    return {line.substr(1, keyEnd - 1), value};
}

std::string LocFileName() {
    return fmt::format("loc_strings_{0}.csv", LogicConfig::LanguageCode);
}

/// The path and the digest of each file that a set of tables was made from.
using TableSources = std::map<std::string, MD5Digest>;

// Must run after the set is loaded, because LanguageCode is final only then. Of the language files
// only the chosen one counts, so the same tables in two languages make two sets.
TableSources SourcesOf(const LogicDataTables& justLoaded) {
    TableSources sources;
    const auto add = [&](std::string_view file) {
        const std::string path = justLoaded.GetFilePath(file);
        sources[path] = MD5Helper::getMD5Hash(path);
    };
    for (const std::string_view file : LogicDataTables::s_csvFilenames) {
        if (!file.starts_with("loc_strings_")) {
            add(file);
        }
    }
    if (!LogicConfig::IsServer) {
        add(LocFileName());
    }
    return sources;
}

} // namespace

// Rows and references taken before a reload stay valid, though they may belong to a set that is no
// longer the installed one.
const LogicDataTables& LogicDataTables::Load() {
    static std::map<TableSources, std::unique_ptr<const LogicDataTables>> everLoaded;
    try {
        std::unique_ptr<const LogicDataTables> fresh(new LogicDataTables);
        // No set is ever freed, so an equal one from before takes its place, or every reload would cost memory.
        TableSources sources = SourcesOf(*fresh);
        // When an equal set exists, try_emplace leaves fresh untouched and it is freed at the end
        // of this block. Instance, which the constructor had pointed at it, must move to the kept
        // set before that.
        Instance = everLoaded.try_emplace(std::move(sources), std::move(fresh)).first->second.get();
    } catch (...) {
        // The constructor may already have replaced Instance with the set that failed. A failed
        // load therefore leaves no tables installed, not the previous ones.
        Instance = nullptr;
        throw;
    }
    return *Instance;
}

LogicDataTables::LogicDataTables() : s_csvDataPath(std::filesystem::path(LogicConfig::DataFolder) / "csv") {
    // Rows find the tables before theirs through the instance.
    Instance = this;
    loadAllTables();
}

LogicDataTables::LogicDataTables(std::string_view onlyFile)
    : s_csvDataPath(std::filesystem::path(LogicConfig::DataFolder) / "csv") {
    // The references between rows are found by name once all are loaded, and so are left out here.
    if (onlyFile == "globals.csv") {
        Globals.Load(GetFilePath(onlyFile));
    } else if (onlyFile == "ship_ranks.csv") {
        LoadShipRanks();
    } else if (onlyFile.starts_with("loc_strings_")) {
        LoadLocTable(onlyFile);
    } else {
        LoadRowTables(onlyFile);
    }
}

LogicDataTables::~LogicDataTables() = default;

// Throws whatever loading the file throws. Rows that look up others through Instance as they load
// find those of the installed set.
void LogicDataTables::CheckFile(std::string_view file) {
    const LogicDataTables alone(file);
}

void LogicDataTables::loadAllTables() {
    Globals.Load(GetFilePath("globals.csv"));
    // Rows turn milliseconds into ticks as they load.
    LogicTime::Initialize();
    LoadShipRanks();
    LoadRowTables();
    IndexArtifacts();
    ResolveReferences();
    if (!LogicConfig::IsServer) {
        // Needs the language table, which the row tables include. The choice goes back to the
        // config because LocFileName builds the name from there.
        LogicConfig::LanguageCode = ChooseLanguage();
        LoadLocTable(LocFileName());
    }
}

void LogicDataTables::LoadShipRanks() {
    const auto skipTitle = [](const std::string&) {};
    const auto addRank = [this](const std::string& line) { m_lstShipRanks.push_back(CsvCell::ParseInt(line)); };
    CsvParser::ReadLines(GetFilePath("ship_ranks.csv"), skipTitle, addRank);
}

// The parsed table stays in m_lstAllTables, so the reference outlives this call.
const CsvTable& LogicDataTables::LoadTable(std::string_view file, bool createNameToRowMap) {
    return *m_lstAllTables.emplace_back(
        CsvTable::Load(GetFilePath(file), createNameToRowMap, /*allowDebugFeatures=*/false));
}

template <class Row>
void LogicDataTables::InitializeDataArray(std::string_view csvFileName, DataTable<Row>& list) {
    const CsvTable& table = LoadTable(csvFileName, /*createNameToRowMap=*/false);
    for (int32_t index = 0; index < table.GetNumRows(); ++index) {
        const CsvRow& source = table.GetRowByIndex(index);
        // The reference holds only until the next row is added, which may move all rows. Pointers
        // to rows must wait until their table is complete.
        Row& row = list.Rows().emplace_back();
        // Set before Load, so the row knows its index while it reads.
        row.SetDataIndex(index);
        DataError::Locate(fmt::format("{}, row {}", GetFilePath(csvFileName), source.GetName()),
                          [&] { row.Load(source); });
    }
}

void LogicDataTables::LoadRowTables(std::string_view onlyFile) {
    const auto load = [&](std::string_view file, auto& table) {
        // An empty name loads every table, any other just the table of that file.
        if (onlyFile.empty() || file == onlyFile) {
            InitializeDataArray(file, table);
        }
    };
    // The order matters: a row looks up rows of the tables above its own as it loads.
    load("spawn_cycles.csv", m_lstSpawnCycles);
    load("spawners.csv", m_lstSpawners);
    load("zones.csv", m_lstZones);
    load("regions.csv", m_lstRegions);
    load("badge_icons.csv", m_lstBadgeIconData);
    load("badge_colors.csv", m_lstBadgeColorData);
    load("languages.csv", m_lstLanguages);
    load("player_default_names.csv", m_lstPlayerDefaultNamesData);
    load("effect_areas.csv", m_lstEffectAreas);
    load("levels.csv", m_lstLevels);
    load("projectiles.csv", m_lstProjectiles);
    load("modules.csv", m_lstModuleData);
    load("weapons.csv", m_lstWeaponDatas);
    load("fighters.csv", m_lstFighterData);
    load("passive_abilities.csv", m_lstPassiveAbilities);
    load("battleships.csv", m_lstBattleshipData);
    load("artifacts.csv", m_lstArtifacts);
    load("scenes.csv", m_lstSceneData);
    load("events.csv", m_lstEvents);
    load("campaign.csv", m_lstCampaigns);
    load("turret_appearances.csv", m_lstTurretAppearances);
    load("portraits.csv", m_lstPortraits);
    load("turret_boosts.csv", m_lstTurretBoosts);
    load("zone_progression.csv", m_lstZoneProgression);
}

void LogicDataTables::IndexArtifacts() {
    for (const LogicArtifactData& artifact : m_lstArtifacts) {
        // A zone that is too high is logged and left out of the index while loading goes on; one
        // below 1 is left out silently. Either way the artifact stays in its table.
        if (artifact.Zone > MAX_ZONES) {
            LogicCallbacks::Instance->LogError("MAX_ZONES overflow");
        } else if (artifact.Zone >= 1) {
            // The index points into m_lstArtifacts, so that table must not grow afterwards.
            m_artifactsByZone[{artifact.Zone, KindOf(artifact)}].push_back(&artifact);
        }
    }
}

// Runs once all tables are complete, so a row can refer to one further down its own table or in a
// table loaded later.
void LogicDataTables::ResolveReferences() {
    for (const LogicSpawnerData& spawner : m_lstSpawners) {
        spawner.ResolveReferences(m_lstSpawnCycles);
    }
    ResolveAll(m_lstModuleData);
    ResolveAll(m_lstEffectAreas);
    ResolveAll(m_lstWeaponDatas);
    ResolveAll(m_lstLevels);
}

// Tries the language asked for, then the device's, then falls back to "en". A row whose code is
// not a plain file name also ends in "en", even if it matched.
std::string LogicDataTables::ChooseLanguage() const {
    // Rows without a code are skipped, or an empty LanguageCode would match one.
    const LogicLanguageData* language = m_lstLanguages.FindIf(
        [](const LogicLanguageData& row) { return !row.Code.empty() && row.Code == LogicConfig::LanguageCode; });
    if (!language) {
        language = m_lstLanguages.FindIf(
            [](const LogicLanguageData& row) { return row.ShellLocale == LogicConfig::DeviceLocale; });
    }
    // The table may come from a server, and the code goes into a path.
    return language && Files::IsPlainName(language->Code) ? language->Code : "en";
}

void LogicDataTables::LoadLocTable(std::string_view file) {
    CsvParser::ReadLines(GetFilePath(file), nullptr, [this](const std::string& line) {
        if (line.starts_with("//")) {
            return;
        }
        // A refused insert returns the entry already there, whose key goes into the message.
        const auto [entry, isNew] = m_locTable.insert(ParseLocLine(line));
        if (!isNew) {
            throw DataError("Duplicate text key " + entry->first);
        }
    });
}

// Only joins the parts and does not look for the file: with the data folder "data", "globals.csv"
// becomes "data/csv/globals.csv".
std::string LogicDataTables::GetFilePath(std::string_view file) const {
    return std::filesystem::path(s_csvDataPath) / file;
}

// The artifacts come in file order, since the index was filled by walking the table from its
// start.
std::vector<const LogicArtifactData*> LogicDataTables::GetArtifactsOfZone(int32_t zone, ArtifactKind kind) const {
    const auto entry = m_artifactsByZone.find({zone, kind});
    return entry == m_artifactsByZone.end() ? std::vector<const LogicArtifactData*>() : entry->second;
}

std::string LogicDataTables::GetLocString(std::string_view key) const {
    const auto entry = m_locTable.find(key);
    return entry == m_locTable.end() ? std::string() : entry->second;
}

std::string LogicDataTables::GetLocString(std::string_view key, const std::vector<std::string>& replacements) const {
    std::string text = GetLocString(key);
    for (size_t i = 0; i < replacements.size(); ++i) {
        // The doubled braces give literal ones, so i = 0 searches for "{0}". With "3" and "5",
        // "{0} of {1}" becomes "3 of 5"; a placeholder without a replacement stays as it is.
        ReplaceAll(text, fmt::format("{{{}}}", i), replacements[i]);
    }
    return text;
}
