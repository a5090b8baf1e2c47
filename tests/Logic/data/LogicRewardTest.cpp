/*
 * Checks how a reward finds the row it refers to, both from a table, by name, and from a save
 * record, by index. The reward type picks the table in either case, so the tables have to be
 * loaded before a record is read.
 */
#include <gtest/gtest.h>

#include "Logic/data/LogicReward.h"
#include "Logic/save/FlatBufferHelper.h"
#include "support/logic/TestTables.h"

namespace {

using Type = LogicReward::_RewardType;

// Goes through a finished flatbuffer, so the index is resolved as for a real save.
LogicReward FromRecord(Type type, int32_t dataIdx) {
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(CreateLogicRewardSaveData(builder, static_cast<int32_t>(type), 5, dataIdx));
    return LoadOne<LogicReward>(*SaveBuffer<LogicRewardSaveData>(FlatBufferHelper::GetArrayFromFB(builder)));
}

TEST(LogicReward, ItsTypeDecidesWhichTableItRefersTo) {
    // Three tables share the name "Prize", so the type alone can tell them apart.
    const auto& tables =
        TestTables()
            .Row("modules", "Prize")
            .Row("artifacts", "Prize")
            .Row("battleships", "Prize")
            .Rows("zone_progression",
                  {"A RewardType=ZoneUnlock RewardDataRef=Prize", "B RewardType=Artifact RewardDataRef=Prize",
                   "C RewardType=Battleship RewardDataRef=PRIZE", "D RewardType=CZShipXP RewardDataRef=Prize"})
            .Load();
    const auto& steps = tables.m_lstZoneProgression;
    EXPECT_EQ(steps[0].Reward.RewardDataRef, &tables.m_lstModuleData[0]);
    EXPECT_EQ(steps[1].Reward.RewardDataRef, &tables.m_lstArtifacts[0]);
    EXPECT_EQ(steps[2].Reward.RewardDataRef, &tables.GetShipByIndex(0));
    // This type has no table; the name is ignored without an error.
    EXPECT_EQ(steps[3].Reward.RewardDataRef, nullptr);
    EXPECT_EQ(steps[3].Reward.RewardType, static_cast<Type>(13));

    EXPECT_EQ(FromRecord(Type::Module, 0).RewardDataRef, &tables.m_lstModuleData[0]);
    // ZoneUnlock finds a module by name above, yet an index in a record is not followed.
    EXPECT_EQ(FromRecord(Type::ZoneUnlock, 0).RewardDataRef, nullptr);
    // -1 stands for no row; other indexes outside the table throw.
    EXPECT_EQ(FromRecord(Type::Battleship, -1).RewardDataRef, nullptr);
    EXPECT_THROW(FromRecord(Type::Artifact, 1), std::out_of_range);
    EXPECT_THROW(FromRecord(Type::Artifact, -2), std::out_of_range);
}

} // namespace
