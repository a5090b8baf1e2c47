/*
 * Tests the reading and writing of save records at the level of bytes. Some tests compare against
 * buffers written out by hand, which pins the layout itself and not just that writer and reader
 * agree. Others take one packed sample alliance and move, cut or damage it, then follow every
 * field. A bad buffer must end in a SaveRecordError or in a read that stays inside the buffer.
 */
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "Logic/io/Bytes.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"

namespace {

// The sum expected from ReadEverything is worked out from these values, so kSampleSum has to
// change along with them.
std::vector<uint8_t> SampleAlliance() {
    LogicAllianceSaveDataT alliance;
    alliance.Header = std::make_unique<LogicAllianceHeaderSaveDataT>();
    alliance.Header->AllianceName = "Lantern";
    alliance.Header->AllianceId = 77;
    alliance.ServerPendingInvites = {5, -6};
    for (const int64_t id : {1, 2}) {
        auto& member = *alliance.Members.emplace_back(std::make_unique<LogicAllianceMemberSaveDataT>());
        member.Player = std::make_unique<LogicPlayerInfoSaveDataT>();
        member.Player->Id = id;
        member.Player->Name = "Pilot";
    }
    return PackToBytes(alliance);
}

/// Follows every kind of field, so that the sanitizers see any read outside the buffer.
int64_t ReadEverything(std::span<const uint8_t> bytes) {
    const SaveBuffer<LogicAllianceSaveData> alliance(bytes);
    // A missing header or player card throws here, so damage to an offset can't lead to a null
    // reference.
    const auto& header = Required(alliance->Header(), "Header");
    int64_t sum = header.AllianceId() + std::ssize(LoadString(header.AllianceName()));
    for (const int64_t invite : Items(alliance->ServerPendingInvites())) {
        sum += invite;
    }
    for (const auto& member : Items(alliance->Members())) {
        const auto& card = Required(member.Player(), "Player");
        sum += card.Id() + std::ssize(LoadString(card.Name()));
    }
    return sum;
}

// The alliance's id and the 7 letters of its name, the two invites, then each member's id and the
// 5 letters of its name: 96 in all.
constexpr int64_t kSampleSum = 77 + 7 + 5 - 6 + 1 + 5 + 2 + 5;

TEST(SaveRecords, ReadsBytesLaidOutByHandAndIgnoresUnusedSlots) {
    // Numbers are little-endian. The table at 44 points 40 bytes back to its vtable at 4, whose
    // size 0x26 is 38: a header of 4 bytes and 17 slots of 2. DataIdx is the 9 at 44 + 4, and the
    // map index is the 3 at 44 + 12. The ffffffff at 44 + 8 belongs to the unused slot and must
    // not reach any field.
    const auto bytes = *FromHex(
        "2c000000"                                             // The root table is at 44.
        "260010000400"                                         // A vtable of 17 slots; DataIdx is at 4.
        "0000000000000000000000000000000000000000000000000000" // Slots 1 to 13.
        "080000000c000000"                                     // The unused slot 14, slot 16, and padding.
        "2800000009000000ffffffff03000000");
    const SaveBuffer<LogicLevelSaveData> level(bytes);

    EXPECT_EQ(level->DataIdx(), 9);
    EXPECT_EQ(level->SinglePlayerCampaignMapIndex(), 3);
    EXPECT_FALSE(level->TeamBased());
    EXPECT_FALSE(level->MatchEnded());
    // A vector that is absent reads as an empty range, so callers can loop without a null check.
    EXPECT_TRUE(Items(level->Battleships()).empty());
    EXPECT_EQ(level->HexMap(), nullptr);
}

TEST(SaveRecords, LeavesDefaultsOutAndReadsThemBack) {
    // The root offset 8, a vtable of just its two sizes at 4, and a table at 8 that points 4 bytes
    // back. Any record with nothing but defaults packs to these 12 bytes.
    const std::vector<uint8_t> emptyTable = *FromHex("080000000400040004000000");
    EXPECT_EQ(PackToBytes(LogicLevelSaveDataT()), emptyTable);
    EXPECT_EQ(PackToBytes(LogicHumanPlayerSaveDataT()), emptyTable);

    // The same bytes give -1, 1 or 100, because a default comes from the type that reads and is
    // never stored. Changing a default therefore changes what existing records mean.
    EXPECT_EQ(SaveBuffer<LogicLevelSaveData>(emptyTable)->SinglePlayerCampaignMapIndex(), -1);
    EXPECT_EQ(SaveBuffer<LogicHumanPlayerSaveData>(emptyTable)->SelectedGameMode(), 1);
    EXPECT_EQ(SaveBuffer<LogicGameObjectSaveData>(emptyTable)->LastSectorQ(), 100);
    EXPECT_EQ(SaveBuffer<LogicTurretValuesSaveData>(emptyTable)->DamageVsStealthedMod(), 100);
    // The missing field is found on construction, before anything is read.
    EXPECT_THROW(SaveBuffer<LogicNavPointSaveData>{emptyTable}, SaveRecordError) << "Baseclass is required";
}

TEST(SaveRecords, ReadsFromAnyAddress) {
    const std::vector<uint8_t> bytes = SampleAlliance();
    // Eight offsets cover every possible misalignment of the largest scalar, an 8-byte integer.
    for (size_t offset = 0; offset < 8; ++offset) {
        std::vector<uint8_t> shifted(offset);
        shifted.insert(shifted.end(), bytes.begin(), bytes.end());
        EXPECT_EQ(ReadEverything(std::span(shifted).subspan(offset)), kSampleSum);
    }
}

TEST(SaveRecords, ACutBufferThrowsUnlessOnlyPaddingIsLost) {
    const std::vector<uint8_t> bytes = SampleAlliance();
    // The last 8 bytes are left out, since they may be padding that no field needs. The sum on the
    // left avoids a subtraction that would wrap around for a short buffer.
    for (size_t size = 0; size + sizeof(int64_t) < bytes.size(); ++size) {
        EXPECT_THROW(ReadEverything(std::span(bytes).first(size)), SaveRecordError) << size;
    }
}

TEST(SaveRecords, ADamagedBufferThrowsOrStaysInsideItself) {
    const std::vector<uint8_t> bytes = SampleAlliance();
    int refused = 0;
    for (size_t position = 0; position < bytes.size(); ++position) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<uint8_t> damaged = bytes;
            damaged[position] ^= static_cast<uint8_t>(1 << bit);
            try {
                // The sum is ignored, because a flipped bit may simply give another valid number.
                // An exception of any other type isn't caught and fails the test.
                ReadEverything(damaged);
            } catch (const SaveRecordError&) {
                ++refused;
            }
        }
    }
    // Without this the test would also pass if the checks accepted everything.
    EXPECT_GT(refused, 100);
}

TEST(SaveRecords, AShortSiblingOrAnIndexPastTheEndThrows) {
    LogicTriangleBoundsSaveDataT native;
    // Three x values but only two y values: a reader that took the count from one list would run
    // past the end of the other.
    native.VertPositionsX = {1, 2, 3};
    native.VertPositionsY = {4, 5};
    const SaveBuffer<LogicTriangleBoundsSaveData> bounds(PackToBytes(native));

    EXPECT_EQ(SiblingItems(bounds->VertPositionsY(), 2, "VertPositionsY")[1], 5);
    // Asking for as many items as the sibling has throws at once, before any item is read.
    EXPECT_THROW(SiblingItems(bounds->VertPositionsY(), 3, "VertPositionsY"), SaveRecordError);
    EXPECT_THROW(Items(bounds->VertPositionsY())[2], SaveRecordError);
    EXPECT_THROW(bounds->VertPositionsY()->Get(2), SaveRecordError);
    EXPECT_THROW(Required(bounds->Center(), "Center"), SaveRecordError);
}

TEST(SaveRecords, MisusingTheBuilderThrows) {
    flatbuffers::FlatBufferBuilder lacking;
    // The required Baseclass was never added, so the table can't be finished.
    EXPECT_THROW(LogicNavPointSaveDataBuilder(lacking).Finish(), SaveRecordError);

    flatbuffers::FlatBufferBuilder nested;
    // This has to stay a named variable: while it lives its table is open, and a second table
    // can't be started in the same buffer.
    const LogicLevelSaveDataBuilder unfinished(nested);
    EXPECT_THROW(CreateLogicTurretBoostSaveData(nested, 1), SaveRecordError);
}

} // namespace
