#include "support/logic/BotMatch.h"

#include "Logic/data/LogicDataTables.h"
#include "match_builder/MatchBuilder.h"

std::shared_ptr<LogicLevel> CreateBotMatch(std::string_view levelName, int32_t seed, int32_t zone) {
    // A level counts its seed up with every draw, so neighbouring seeds would share most of their luck.
    constexpr int32_t kSeedSpacing = 100003;
    const LogicLevelData* row = LogicDataTables::Instance->GetLevelByName(levelName);
    return MatchBuilder::CreateLevel({.Level = row, .LevelID = seed, .Seed = seed * kSeedSpacing, .Zone = zone});
}
