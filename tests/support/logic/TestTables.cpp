/*
 * Builds a set of CSV files from short text and hands them to the logic through its text reader.
 * The constructor fills in the defaults, the chained calls change or add rows, texts and whole
 * files, and Install() renders it all and makes it the current reader, from which Load() gets the
 * tables. Rows and whole files are kept apart until Install(), where a whole file wins over rows
 * of the same table, whatever the order of the calls.
 */
#include "support/logic/TestTables.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "Logic/LogicConfig.h"
#include "Logic/data/csv/CsvCell.h"

namespace {

constexpr std::string_view kGlobals = R"(
    TicksPerSecond=10 TicksPerTurn=10 TicksPerCheckpoint=2 ReplayVersion=1
    ConnectionPortOrders=0 ConnectionTimeouts=1000 BackgroundReloadSec=60
    MinModuleUseTick=0 HydrogenCostPer10000Units=300 BomberLaunchOffsetV=0!100 PNTResolveTicks=5 PNTDisplacement=20
    BSAI_MaxContrDistance=10000 BSAI_MaxMoveWeight=100 BSAI_EG_StarPenalty=10 BSAI_EG_KZPenalty=10
    DefaultTurret_DamageFP=10000 DefaultRurret_MinFireRange=0 DefaultTurret_MaxFireRange=3000
    DefaultTurret_ProjSpeed=500 DefaultTurret_Arc=360 DefaultTurret_FireFreqT=10 sfx_collapse=collapse
    StartCR=1000 StartPC=100 MaxCreditsStorage=1000000 CreditsPerCrystal=100 CRPurchaseRewards=1000!10000!100000
    PremiumCurrencyTimeValue0=60 PremiumCurrencyTimeValue1=3600 PremiumCurrencyTimeValue2=86400
    PremiumCurrencyTimeValue3=604800 PremiumCurrencyToTimePrice0=1 PremiumCurrencyToTimePrice1=20
    PremiumCurrencyToTimePrice2=260 PremiumCurrencyToTimePrice3=1000
    MaxBlueprintsOfOneTypeAwardedEachTime=100 MaxBoostsPerTurret=3 TutorialModuleAwards= TutorialModuleAwardAmounts=
    XPPerLevel=100 CombatUnlockLevel=2 AlliancesUnlockLevel=3 ResourcePageUnlockLvl=2 CorpPageUnlockLvl=3
    EventPageUnlockLvl=4 RPCapacity=100 RPPerMPWin=10 RPPerMPLoss=2 RPPerShipRank=5 CombatBarMaxRP=200 RPToAddPerHour=10
    MaxPlayerNameLength=16 MaxTurretNameLength=16 MaxRecentPlayerNotifications=10 CorporationCreationCost=500
    CorporationScoreIntervals=10!20 CorporationScoreDividers=1!2 AllianceLeaderboardMatchesPerDay=5
    MaxAllianceMembers=25 MinAllianceNameLength=3 MaxAllianceNameLength=20 MaxAllianceDescriptionLength=200
    MaxAllianceMessageLength=200 MaxChatMessages=50 MaxChatLineLength=120)";

// A line break counts as a space, and the empty words that runs of spaces leave are dropped, so
// the text may be indented freely.
std::vector<std::string> Words(std::string_view text) {
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    std::vector<std::string> words = CsvCell::Split(line, ' ');
    std::erase(words, "");
    return words;
}

// Splits at the first equals sign, so a value may contain more of them or be empty. A word with
// none is refused, as happens when a value contains a space: "A=x y" fails on "y".
std::pair<std::string, std::string> SplitAssignment(const std::string& word) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
        throw std::invalid_argument("Expected Column=value, not " + word);
    }
    return {word.substr(0, equals), word.substr(equals + 1)};
}

} // namespace

TestTables::TestTables() {
    for (const std::string& word : Words(kGlobals)) {
        const auto [key, value] = SplitAssignment(word);
        m_tables["globals"][key]["Value"] = {value};
    }
    Row("languages", "English Code=en ShellLocale=english");
    Row("player_default_names", "Captain");
    // Given as a file because its first column is not Name, which ToCsv() always writes.
    File("ship_ranks", "Influence\n0\n100\n300\n");
    File("loc_strings_en", "");
}

TestTables& TestTables::Global(const std::string& key, std::string_view value) {
    // The key must be one that is there already, so a misspelt one fails here and does not become
    // a new row.
    m_tables["globals"].at(key)["Value"] = {std::string(value)};
    return *this;
}

TestTables& TestTables::Row(const std::string& table, std::string_view cells) {
    if (std::ranges::count(LogicDataTables::s_csvFilenames, table + ".csv") == 0) {
        throw std::invalid_argument("There is no table named " + table);
    }
    const std::vector<std::string> words = Words(cells);
    // Finds the row again if it was named before. A column given again replaces all of its levels,
    // and the other columns stay.
    Cells& row = m_tables[table][words.at(0)];
    for (size_t i = 1; i < words.size(); ++i) {
        const auto [column, levels] = SplitAssignment(words[i]);
        row[column] = CsvCell::Split(levels, '|');
    }
    return *this;
}

TestTables& TestTables::Rows(const std::string& table, std::initializer_list<std::string_view> rows) {
    for (const std::string_view row : rows) {
        Row(table, row);
    }
    return *this;
}

TestTables& TestTables::Text(std::string_view key, std::string_view text) {
    // Nothing is escaped, so neither part may hold a double quote.
    m_files["loc_strings_en"] += fmt::format("\"{}\",\"{}\"\n", key, text);
    return *this;
}

TestTables& TestTables::File(const std::string& table, std::string_view text) {
    m_files[table] = text;
    return *this;
}

std::string TestTables::ToCsv(const Table& table) {
    std::set<std::string> columns;
    for (const auto& [name, cells] : table) {
        for (const auto& [column, levels] : cells) {
            columns.insert(column);
        }
    }

    std::string csv = fmt::format("Name,{}\n", fmt::join(columns, ","));
    for (const auto& [name, cells] : table) {
        // A row takes as many lines as its longest column has levels, and only the first line
        // carries the name. The count starts at 1 and grows while that first line is written:
        // Drone with MaxHealth=100|120 and OBB=50!80 gives "Drone,100,50!80" and then ",120,".
        size_t numLevels = 1;
        for (size_t level = 0; level < numLevels; ++level) {
            csv += level == 0 ? name : "";
            for (const std::string& column : columns) {
                const Levels levels = cells.contains(column) ? cells.at(column) : Levels();
                numLevels = std::max(numLevels, levels.size());
                csv += "," + (level < levels.size() ? levels[level] : "");
            }
            csv += '\n';
        }
    }
    return csv;
}

std::shared_ptr<MemoryFiles> TestTables::Install() const {
    auto files = std::make_shared<MemoryFiles>();
    // Each listed table gets at least a header, so that one without rows still has a file. Rows
    // and then whole files overwrite it, so the order of these three loops decides which wins.
    for (const std::string_view file : LogicDataTables::s_csvFilenames) {
        files->Texts[std::string(file)] = "Name\n";
    }
    for (const auto& [name, table] : m_tables) {
        files->Texts[name + ".csv"] = ToCsv(table);
    }
    for (const auto& [name, text] : m_files) {
        files->Texts[name + ".csv"] = text;
    }
    // The configuration shares ownership, so the files live on after this object, and the caller
    // gets the same object that the reader uses.
    LogicConfig::CustomTextReader = files;
    return files;
}

const LogicDataTables& TestTables::Load() const {
    Install();
    return LogicDataTables::Load();
}
