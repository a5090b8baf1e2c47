#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <zlib.h>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/Compression.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LockstepMessages.h"
#include "support/logic/BotMatch.h"
#include "support/logic/RecordedLog.h"
#include "support/logic/ShippedTables.h"

namespace {

/// Only a level row without a working end rule gets this far.
constexpr int32_t kMaxSeconds = 1200;
/// Much of what a level saves is not in its checksum, so its records are compared this often as well. Not a multiple
/// of any reload period that one would choose, so that they are also compared some ticks after a reload.
constexpr int32_t kRecordTicks = 100;

void Tick(LogicLevel& level) {
    if (level.CurrentTick > kMaxSeconds * LogicTime::TicksPerSecond) {
        throw std::runtime_error(fmt::format("{} does not end", level.GetLevelData().Name));
    }
    level.NextTick();
}

std::shared_ptr<LogicLevel> SavedAndLoaded(const LogicLevel& level) {
    auto copy = LogicLevel::Create(level.LevelID, std::make_shared<LogicLevelListener>());
    copy->LoadFromFB(level.SaveSnapshot());
    copy->CurrentTick = level.CurrentTick;
    return copy;
}

uint32_t AddRecords(uint32_t digest, const LogicLevel& level) {
    const std::vector<uint8_t> snapshot = level.SaveSnapshot();
    return static_cast<uint32_t>(crc32(digest, snapshot.data(), static_cast<uInt>(snapshot.size())));
}

/// Prints a line a match with a digest of all its turns' checksums, and one of its saved records every so often and at
/// its end. Every build must print the same, whether or not it goes on from a snapshot every so many ticks.
void PrintChecksums(int32_t seeds, int32_t reloadTicks) {
    const int32_t zones = LogicDataTables::Instance->m_lstZones.Count();
    for (const std::string& name : MultiplayerLevelNames()) {
        for (int32_t seed = 1; seed <= seeds; ++seed) {
            const int32_t zone = zones - (seed - 1) % zones;
            auto level = CreateBotMatch(name, seed, zone);
            uint32_t digest = 0;
            uint32_t records = 0;
            while (!level->MatchEnded()) {
                Tick(*level);
                if (level->CurrentTick % LogicTime::TicksPerTurn == 0 || level->MatchEnded()) {
                    digest = digest * 31 + static_cast<uint32_t>(level->CalculateChecksum());
                }
                if (level->CurrentTick % kRecordTicks == 0 || level->MatchEnded()) {
                    records = AddRecords(records, *level);
                }
                if (reloadTicks > 0 && level->CurrentTick % reloadTicks == 0 && !level->MatchEnded()) {
                    level = SavedAndLoaded(*level);
                }
            }
            fmt::print("{} seed {} zone {}: {} ticks, {:08x}, records {:08x}\n", name, seed, zone, level->CurrentTick,
                       digest, records);
        }
    }
}

/// The largest checksum dump that a client would attach to a turn of so many matches, taken in turn from every
/// multiplayer level, and the bound that the server reads dumps up to.
void PrintLargestDump(int32_t matches) {
    const std::vector<std::string> names = MultiplayerLevelNames();
    const int32_t zones = LogicDataTables::Instance->m_lstZones.Count();
    std::vector<uint8_t> largest;
    std::string where;
    for (int32_t match = 0; match < matches; ++match) {
        const std::string& name = names[match % names.size()];
        const int32_t seed = match / static_cast<int32_t>(names.size()) + 1;
        const auto level = CreateBotMatch(name, seed, zones - (seed - 1) % zones);
        while (!level->MatchEnded()) {
            Tick(*level);
            if (level->CurrentTick % LogicTime::TicksPerTurn != 0) {
                continue;
            }
            ChecksumDebugger dump;
            level->CalculateChecksumDebugInfo(dump);
            BinaryWriter writer;
            dump.package(writer);
            if (writer.Bytes().size() > largest.size()) {
                largest = writer.Bytes();
                where = fmt::format("{} seed {} tick {}", name, seed, level->CurrentTick);
            }
        }
    }
    fmt::print("largest of {} matches: {} bytes, {} compressed, in {}; a dump is inflated up to {}\n", matches,
               largest.size(), Compression::Compress(largest).size(), where, CompressedChecksumDump::kMaxSize);
}

/// How long the matches of one level last, and how often each ship and module is on the winning side.
class BalanceReport {
public:
    void Add(const LogicLevel& level) {
        const LogicDataTables& tables = *LogicDataTables::Instance;
        m_seconds.push_back(level.CurrentTick / LogicTime::TicksPerSecond);
        for (const auto& [id, bot] : level.ParticipatingPlayerInfos) {
            const bool won = bot.FinalPositionInlevel == LogicLevelParticipant::kFirstPlace;
            m_everyone.Add(won);
            m_ships[tables.m_lstBattleshipData[bot.ShipDataIndex].Name].Add(won);
            for (const int32_t module : bot.InstalledModulesPerSlot) {
                m_modules[tables.m_lstModuleData[module].Name].Add(won);
            }
            if (level.TeamBased) {
                m_teams[fmt::format("Team {}", bot.TeamID)].Add(won);
            }
        }
    }

    void Print() {
        std::ranges::sort(m_seconds);
        fmt::print("{} matches of {} to {} s, median {} s; {} wins in {} seats\n", m_seconds.size(), m_seconds.front(),
                   m_seconds.back(), m_seconds[m_seconds.size() / 2], m_everyone.Wins, m_everyone.Seats);
        PrintTable("ship", m_ships);
        PrintTable("module", m_modules);
        PrintTable("team", m_teams);
    }

private:
    struct Tally {
        int32_t Seats = 0;
        int32_t Wins = 0;

        void Add(bool won) {
            ++Seats;
            Wins += won ? 1 : 0;
        }
        double WinRate() const { return static_cast<double>(Wins) / Seats; }
    };
    using Tallies = std::map<std::string, Tally>;

    void PrintTable(const char* subject, const Tallies& tallies) const {
        if (tallies.empty() || m_everyone.Wins == 0) {
            return;
        }
        fmt::print("\n| {:<14} | seats | wins | of its share |\n|---|---|---|---|\n", subject);
        for (const auto& [name, tally] : tallies) {
            fmt::print("| {:<14} | {:5} | {:4} | {:12.2f} |\n", name, tally.Seats, tally.Wins,
                       tally.WinRate() / m_everyone.WinRate());
        }
    }

    std::vector<int32_t> m_seconds;
    Tally m_everyone;
    Tallies m_ships;
    Tallies m_modules;
    Tallies m_teams;
};

void PrintBalance(const std::string& levelName, int32_t matches, int32_t zone) {
    BalanceReport report;
    for (int32_t seed = 1; seed <= matches; ++seed) {
        const auto level = CreateBotMatch(levelName, seed, zone);
        while (!level->MatchEnded()) {
            Tick(*level);
        }
        report.Add(*level);
    }
    report.Print();
}

} // namespace

int main(int argc, char** argv) {
    int32_t seeds = 2;
    int32_t reloadTicks = 0;
    int32_t matches = 200;
    int32_t dumpMatches = 1000;
    int32_t zone = 4;
    std::string level = "MP_Collapse";
    std::string dataFolder;

    CLI::App app("Runs seeded matches between bots on the game's tables.");
    app.require_subcommand(1);
    app.option_defaults()->always_capture_default();
    app.add_option("--data", dataFolder, "A folder of tables to play on in place of the game's own, with a csv folder")
        ->check(CLI::ExistingDirectory);
    CLI::App* checksums = app.add_subcommand("checksums", "Print a digest of matches of every multiplayer level");
    checksums->add_option("--seeds", seeds, "Matches for each level")->check(CLI::PositiveNumber);
    checksums->add_option("--reload", reloadTicks, "Save and load each match after every so many ticks");
    CLI::App* dumps = app.add_subcommand("dumps", "Print the size of the largest checksum dump of many matches");
    dumps->add_option("--matches", dumpMatches, "Number of matches, taken in turn from every multiplayer level")
        ->check(CLI::PositiveNumber);
    CLI::App* balance = app.add_subcommand("balance", "Print match lengths, and wins by ship and module");
    balance->add_option("--level", level, "Name of a row of levels.csv");
    balance->add_option("--matches", matches, "Number of matches")->check(CLI::PositiveNumber);
    balance->add_option("--zone", zone, "Zone whose ships, modules and turrets the bots have");
    CLI11_PARSE(app, argc, argv);

    // A match that logs an error has gone wrong, even when it ends.
    RecordedLog log;
    try {
        if (dataFolder.empty()) {
            LoadShippedTables();
        } else {
            LoadTables(dataFolder);
        }
        if (*checksums) {
            PrintChecksums(seeds, reloadTicks);
        } else if (*dumps) {
            PrintLargestDump(dumpMatches);
        } else {
            PrintBalance(level, matches, zone);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    for (const std::string& error : log.Errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return log.Errors.empty() ? 0 : 1;
}
