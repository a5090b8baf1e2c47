/*
 * Pins the two stored forms of a player card, the byte stream and the save record, and the rule
 * that cards are compared by id. Cards are compared here through their wire bytes, which covers
 * all written fields at once.
 */
#include <gtest/gtest.h>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/io/Bytes.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"

namespace {

const LogicPlayerInfo kCard{1, "Al", 2, "Co", AllianceMemberRole::Member, {4, 5, 6, 7}, 8, 9, 10, 11, 12};

std::vector<uint8_t> OnTheWire(const LogicPlayerInfo& card) {
    BinaryWriter writer;
    card.Write(writer);
    return writer.TakeBytes();
}

TEST(LogicPlayerInfo, HasAFixedWireForm) {
    const std::vector<uint8_t> bytes = OnTheWire(kCard);
    // Ids take eight bytes, low byte first, and a name follows its length. Changing the order or
    // width of a field breaks this form.
    EXPECT_EQ(ToHex(bytes), "010000000000000002416c020000000000000002436f030405060708000000090a0b0c000000");

    LogicPlayerInfo card;
    BinaryReader reader(bytes);
    card.Read(reader);
    EXPECT_EQ(OnTheWire(card), bytes);

    BinaryReader cutShort({bytes.data(), bytes.size() - 1});
    EXPECT_ANY_THROW(card.Read(cutShort));
}

TEST(LogicPlayerInfo, SurvivesASaveAndDefaultsItsBadge) {
    const auto card = LoadOne<LogicPlayerInfo>(*SaveBuffer<LogicPlayerInfoSaveData>(SaveToBytes(kCard)));
    EXPECT_EQ(OnTheWire(card), OnTheWire(kCard));

    const auto bare =
        LoadOne<LogicPlayerInfo>(*SaveBuffer<LogicPlayerInfoSaveData>(PackToBytes(LogicPlayerInfoSaveDataT())));
    // An empty record gives this badge, not zeros.
    EXPECT_EQ(bare.AllianceBadge, (LogicBadge{0, 1, 0, 6}));
}

TEST(LogicPlayerInfo, IsIdentifiedByItsIdAlone) {
    EXPECT_TRUE(kCard.Equals({.PlayerID = 1, .PlayerName = "Renamed"}));
    // The hash fits the remainder by INT32_MAX, sign kept: -2147483650 = -2147483647 - 3.
    EXPECT_EQ(LogicPlayerInfo{.PlayerID = -2147483650}.GetHashCode(), -3);
}

} // namespace
