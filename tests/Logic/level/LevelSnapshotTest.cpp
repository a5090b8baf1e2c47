/*
 * Checks what a level writes about itself: its checksum, the named dump behind that checksum, and
 * the snapshot from which it is loaded again. Loading is tested from both sides. An untouched
 * snapshot must give back the same state, and one with a single damaged part must throw. The
 * damage is done on the unpacked record, so that the packed bytes are still well formed and the
 * loader's own checks have to find the fault.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LevelContents.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "support/logic/LevelFixture.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class LevelSnapshotTest : public LevelFixture {
protected:
    using Edit = std::function<void(LogicLevelSaveDataT&)>;

    // Takes a snapshot of Level, unpacks it, lets the edit change it and loads the result into a
    // separate level. Level itself stays as it was, so one test can try many edits. What the
    // loader throws reaches the caller.
    std::unique_ptr<LogicLevel> LoadEdited(const Edit& edit) {
        LogicLevelSaveDataT record;
        SaveBuffer<LogicLevelSaveData>(Level->SaveSnapshot())->UnPackTo(&record);
        edit(record);
        auto level = std::make_unique<LogicLevel>(kLevelId, Listener);
        level->LoadFromFB(PackToBytes(record));
        return level;
    }
};

template <class Record>
Record& Create(std::unique_ptr<Record>& field) {
    field = std::make_unique<Record>();
    return *field;
}

// The new record lives on the heap, so the returned reference stays valid when the vector grows.
template <class Record>
Record& Append(std::vector<std::unique_ptr<Record>>& field) {
    return Create(field.emplace_back());
}

TEST_F(LevelSnapshotTest, ChecksumAndDumpFollowTheRules) {
    Start();
    const std::set<int32_t> oneSector{LogicHexGridMap::GetSectorHashKey(1, -1)};
    Level->GenerateHexGrid(2, 2, 1, kEdgeSize, &oneSector);
    Level->HexGrid.Sectors[0].Capture = LogicSectorCapture{1000, 2000, 7};
    Level->InitializeRandom(40);
    Level->CurrentTick = 9;
    AddPlayer(-2147483650);
    // The destroyed point uses up id 0. The one that is left has id 1, which is the number in the
    // dump's names.
    AddNavPoint({0, 0}).DestroyObject();
    AddNavPoint({4500, -2500}).TeamID = 1;

    // This comes to -39, the number in the dump's LHB_-39 names. The object's terms then add up to
    // 1874, the sector's to 7726 and the whole checksum to 20610.
    const int32_t sectorNumber = -50 + 10 + 1;
    const int32_t countdown = -1;
    const int32_t object = 1 + 2 + 1 + 4500 - 2500 + 19 - 97 + 389 - 441;
    const int32_t sector = -1 + sectorNumber * (1 + countdown + 7) + 1000 * 2 + 2000 * 3;
    const int32_t expected = 1 + 40 + object + 9 + 2 * 167 - 3 + sector + 100 + 100 * 5 + 10000 + 29;
    EXPECT_EQ(Level->CalculateChecksum(), expected);

    ChecksumDebugger dump;
    Level->CalculateChecksumDebugInfo(dump);
    std::string text;
    for (const auto& [name, value] : dump.Values()) {
        text += name + "=" + std::to_string(value) + " ";
    }
    // Comparing one joined string checks the order of the entries as well as their names and
    // values.
    EXPECT_EQ(text,
              "NEXTOBJID=1 LGO_OID_1=1 LGO_TEID_1=1 OBJ_IDX_IN_SS_LIST_1=1 OID1_owner=0 OID_1_x=4500 OID_1_y=-2500 "
              "OID_1_twrm=0 OBJ_SCT_Q1=1 OBJ_SCT_R1=-1 OBJ_LSCT_Q1=1 OBJ_LSCT_R1=-1 SSCSUBT=9 SSPGS=40 LVLDATAIDX=0 "
              "LVLMHDR=10000 LVLHPTFPFP=100 LVLHPTFPFB=100 SS_PWA_0=-3 SECTOR_SDI_1_-1=-1 SECTOR_NUMSH_1_-1=0 "
              "SECTOR_NUMFT_1_-1=0 SECTOR_NUMPM_1_-1=1 SECTOR_NUMEA_1_-1=0 SECTOR_NPRT_1_-1=-1 LHB_-39_cipt=7 "
              "LHB_-39_pc0=1000 LHB_-39_pc1=2000 SECTOR_NUMPENE_1_-1=0 SS_NUMPR=0 SS_TBSD=0 SS_ME=0 ");

    Level->EndMatch(false);
    EXPECT_EQ(Level->CalculateChecksum(), expected + 677);
}

TEST(ChecksumDebuggerTest, KeepsFirstPlaceAndLastValueAndRefusesARepeatInADump) {
    ChecksumDebugger sent;
    sent.addParam("b", 1);
    sent.addParam("a", 2);
    // The repeat overwrites the value but keeps the place, so "b" is still written first, now with
    // -1.
    sent.addParam("b", -1);
    BinaryWriter writer;
    sent.package(writer);
    std::vector<uint8_t> bytes = writer.Bytes();
    // The layout is a four-byte count with the low byte first, then for each entry a length byte,
    // the name and a four-byte value.
    EXPECT_THAT(bytes, ElementsAre(2, 0, 0, 0, 1, 'b', 255, 255, 255, 255, 1, 'a', 2, 0, 0, 0));

    ChecksumDebugger received;
    BinaryReader reader(bytes);
    received.unpackage(reader);
    EXPECT_THAT(received.Values(), ElementsAre(Pair("b", -1), Pair("a", 2)));

    // Index 11 holds the name of the second entry: 4 bytes of count, 6 for the first entry and 1
    // for the length come before it. The dump now names "b" twice, which addParam accepts and
    // unpackage must not.
    bytes[11] = 'b';
    BinaryReader repeated(bytes);
    EXPECT_ANY_THROW(ChecksumDebugger().unpackage(repeated));
}

TEST_F(LevelSnapshotTest, ParticipantsKeepTheirOrderLoadoutAndEmptyTurretSlots) {
    Tables.Rows("modules", {"First", "Second"});
    Start();
    LogicLevelParticipant& saved = AddPlayer(9, 1);
    saved.InstalledModulesPerSlot = {1, 0};
    saved.ModuleUpgradeLevels = {3, 4};
    // The gap is in the middle, so dropping the empty slot would move the last turret and show in
    // the comparison.
    saved.Turrets = {LogicTurretValues::CreateDefaultWeakTurret(), std::nullopt,
                     LogicTurretValues::CreateDefaultWeakTurret()};
    saved.FinalPositionInlevel = 0;
    saved.TotalDamageInflicted = 11;
    saved.TotalHydroUsed = 12;
    saved.TotalFightersDestroyed = 13;
    saved.ShipInfluence = 14;
    saved.server_hasTeammate = true;
    AddPlayer(-4);

    const auto copy = Reloaded();

    EXPECT_TRUE(SameState(*Level, *copy));
    // Players come back in the order they were added. Sorting by id would put -4 first.
    EXPECT_THAT(copy->ParticipatingPlayerInfos, ElementsAre(testing::Key(9), testing::Key(-4)));
    EXPECT_EQ(copy->GetParticipant(9).Turrets, Level->GetParticipant(9).Turrets);
    EXPECT_EQ(copy->GetParticipant(9).TotalFightersDestroyed, 13);
    EXPECT_EQ(copy->GetParticipant(-4).TeamID, kNoTeam);
}

TEST_F(LevelSnapshotTest, LoadingIsSilentAndGivesAnObjectWithoutAnIdTheNextOne) {
    Start();
    AddNavPoint({0, 0});
    AddNavPoint({10, 0});
    Listener.Spawned.clear();

    // Ids 0 and 1 were given out before the save, so the object without one gets 2, and the freed
    // 0 is not used again.
    const auto level = LoadEdited([](auto& record) { record.NavPoints[0]->Baseclass->ObjectId = -1; });

    EXPECT_EQ(level->GetGameObjectById(0), nullptr);
    EXPECT_NE(level->GetNavPointByObjectId(2), nullptr);
    EXPECT_TRUE(Listener.Spawned.empty());
}

TEST_F(LevelSnapshotTest, AnImpossibleSnapshotFailsTheLoad) {
    Tables.Row("effect_areas", "Cloud Radius=100 LifetimeMs=1000");
    Start();
    AddNavPoint({0, 0});
    AddShip(1, {0, 0});
    AddEffectArea("Cloud", 1, {0, 0});
    using Record = LogicLevelSaveDataT;
    // Each entry makes one change to a snapshot that otherwise loads. The objects added above give
    // the edits a first element to work on.
    const std::vector<std::pair<std::string, Edit>> faults{
        {"level row", [](Record& r) { r.DataIdx = 1; }},
        {"campaign index", [](Record& r) { r.SinglePlayerCampaignMapIndex = 0; }},
        {"campaign row", [](Record& r) { Create(r.SpMapBehavior); }},
        {"script type", [](Record& r) { Create(r.ScriptBehavior).ScriptType = 9; }},
        {"spawner row", [](Record& r) { Append(r.Spawners); }},
        {"effect row", [](Record& r) { r.EffectAreas[0]->DataIdx = -1; }},
        {"no map", [](Record& r) { r.HexMap.reset(); }},
        {"far sector", [](Record& r) { r.HexMap->Cells[0]->R = 2000000; }},
        {"no position", [](Record& r) { r.NavPoints[0]->Baseclass->Position.reset(); }},
        {"no player card", [](Record& r) { r.ParticipatingPlayers[0]->PlayerInfo.reset(); }},
        {"module row", [](Record& r) { r.ParticipatingPlayers[0]->InstalledModulesPerSlot = {5}; }},
        {"stage without cycle", [](Record& r) { Create(r.CollapseBehavior).KillRadiusesPerStage = {1}; }},
        {"respawn tick without ship", [](Record& r) { Create(r.RespawnBehavior).RespawnTicks = {5}; }},
        {"relic count", [](Record& r) { Create(r.SiegeBehavior).Team0Score = 1 << 30; }},
    };

    // If the unedited snapshot failed too, the throws below would prove nothing.
    EXPECT_NO_THROW(LoadEdited([](Record&) {}));
    for (const auto& [name, edit] : faults) {
        EXPECT_THROW(LoadEdited(edit), std::exception) << name;
    }

    std::vector<uint8_t> cutShort = Level->SaveSnapshot();
    cutShort.resize(cutShort.size() / 2);
    EXPECT_THROW(LogicLevel(kLevelId, Listener).LoadFromFB(cutShort), SaveRecordError);
}

} // namespace
