#include "FuzzTarget.h"

#include <exception>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "Logic/io/Bytes.h"
#include "Logic/io/Files.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "match_builder/MatchBuilder.h"
#include "support/logic/BotMatch.h"
#include "support/logic/ScriptedPlayer.h"
#include "support/logic/ShippedTables.h"

namespace {

template <class Record>
Record& Fill(std::unique_ptr<Record>& piece) {
    return *(piece = std::make_unique<Record>());
}

template <class Record>
Record& Fill(std::vector<std::unique_ptr<Record>>& list) {
    return Fill(list.emplace_back());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    LoadShippedTables();
    // The fuzzer leaves options with two hyphens to us.
    constexpr std::string_view kOption = "--samples=";
    for (const std::string_view argument : std::span(*argv, *argc)) {
        if (argument.starts_with(kOption)) {
            const std::filesystem::path folder = argument.substr(kOption.size());
            int number = 0;
            for (const Input& sample : MakeSamples()) {
                // Unguarded: a sample that is refused would leave everything behind that check unsearched.
                Consume(sample);
                Files::WriteAtomically(folder / fmt::format("sample{}", ++number), AsText(sample));
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Consume({data, size});
    } catch (const std::exception&) {
        // A clear refusal is a sound answer to bad input.
    }
    return 0;
}

std::vector<std::shared_ptr<LogicLevel>> MakeRunningLevels() {
    constexpr int32_t kSeconds = 30;
    constexpr int64_t kPlayerId = 1;
    std::vector<std::shared_ptr<LogicLevel>> levels;
    for (const std::string& name : MultiplayerLevelNames()) {
        const auto& level = levels.emplace_back(CreateBotMatch(name, /*seed=*/1, /*zone=*/3));
        level->StartRecordingReplay(level->SaveSnapshot());
        for (int32_t tick = 0; tick < kSeconds * LogicTime::TicksPerSecond; ++tick) {
            level->NextTick();
        }
    }
    for (const LogicCampaignData& row : LogicDataTables::Instance->m_lstCampaigns) {
        const auto& level = levels.emplace_back(
            MatchBuilder::CreateLevel({.Level = row.Level,
                                       .Campaign = &row,
                                       .Participants = {ScriptedPlayer::Newcomer(kPlayerId, row.DataIndex())}}));
        level->StartRecordingReplay(level->SaveSnapshot());
        ScriptedPlayer(kPlayerId).PlayToEnd(*level, kSeconds);
    }
    return levels;
}

void Exercise(LogicLevel& level) {
    for (int32_t tick = 0; tick <= LogicTime::TicksPerSecond; ++tick) {
        level.NextTick();
    }
    ChecksumDebugger dump;
    level.CalculateChecksum();
    level.CalculateChecksumDebugInfo(dump);
    level.SaveSnapshot();
}

Input MakePlayerRecord() {
    LogicHumanPlayerSaveDataT player;
    player.Name = "Sample";
    Fill(player.Badge);
    Fill(player.Campaign);
    Fill(player.EventManager);
    Fill(Fill(player.ShopManager).Offers);
    Fill(Fill(player.Objectives).HighFreqObjectives);
    Fill(Fill(player.TechManager).NextRPRewards);
    Fill(Fill(Fill(player.TurretManager).OwnedTurrets).Stats);
    Fill(player.TurretManager->OwnedTurretBoosts);
    Fill(Fill(player.RecentMatches).Participants);

    auto& ship = Fill(Fill(player.ShipManager).OwnedShips);
    ship.InstalledModules = {0, -1, 3};
    Fill(Fill(ship.InstalledTurrets).Stats);

    // With its defaults written out, every field has bytes for the search to change.
    flatbuffers::FlatBufferBuilder builder;
    builder.ForceDefaults(true);
    builder.Finish(LogicHumanPlayerSaveData::Pack(builder, &player));
    return FlatBufferHelper::GetArrayFromFB(builder);
}
