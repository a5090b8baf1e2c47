/*
 * Writes a level participant to its save record and reads it back, refusing a ship or module row
 * that the data tables lack. Turret slots need care in both directions: an empty one is saved as
 * null stats, and loading tells it by its firing range.
 */
#include "Logic/level/LogicLevelParticipant.h"

#include <string_view>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// Stands for "nothing chosen" and passes the check without a lookup, so a module slot may be
// empty.
constexpr int32_t kNoRow = -1;

template <class Table>
void CheckRowIndex(const Table& table, int32_t index, std::string_view field) {
    if (index != kNoRow && !table.Find(index)) {
        throw SaveRecordError(fmt::format("Save record names the unknown row {} in {}", index, field));
    }
}

} // namespace

flatbuffers::Offset<LogicLevelParticipantSaveData> LogicLevelParticipant::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    // An empty slot still gets a record, because the position in the vector is the turret index.
    const auto saveTurret = [&fbb](const std::optional<LogicTurretValues>& turret) {
        return turret.value_or(LogicTurretValues::NullStats).SaveToFB(fbb);
    };
    // FlatBuffers cannot nest one table or vector inside another under construction, so all
    // children are finished before the record's builder opens.
    const auto player = Player.SaveToFB(fbb);
    const auto modules = fbb.CreateVector(InstalledModulesPerSlot);
    const auto moduleLevels = fbb.CreateVector(ModuleUpgradeLevels);
    // A zero offset makes the builder leave the field out.
    const auto turrets = Turrets.empty() ? 0 : SaveAll(fbb, Turrets, saveTurret);

    LogicLevelParticipantSaveDataBuilder record(fbb);
    record.add_PlayerInfo(player);
    record.add_ShipDataIndex(ShipDataIndex);
    record.add_InstalledModulesPerSlot(modules);
    record.add_ModuleUpgradeLevels(moduleLevels);
    record.add_ShipInLevelObjectID(ShipInLevelObjectID);
    record.add_FinalPositionInLevel(FinalPositionInlevel);
    record.add_TeamId(TeamID);
    record.add_TotalDamageApplied(TotalDamageInflicted);
    record.add_TotalHydroUsed(TotalHydroUsed);
    record.add_TotalFightersDestroyed(TotalFightersDestroyed);
    record.add_ShipUpgradeLevel(ShipUpgradeLevel);
    record.add_ShipInfluence(ShipInfluence);
    record.add_HasTeammate(server_hasTeammate);
    record.add_HasUnlockedRankedMatches(HasUnlockedRankedMatches);
    record.add_Turrets(turrets);
    return record.Finish();
}

void LogicLevelParticipant::LoadFromFB(const LogicLevelParticipantSaveData& record) {
    Player = LoadOne<LogicPlayerInfo>(Required(record.PlayerInfo(), "PlayerInfo"));
    ShipDataIndex = record.ShipDataIndex();
    InstalledModulesPerSlot = LoadVector(record.InstalledModulesPerSlot());
    ModuleUpgradeLevels = LoadVector(record.ModuleUpgradeLevels());
    Turrets.clear();
    for (const LogicTurretValuesSaveData& turret : Items(record.Turrets())) {
        std::optional<LogicTurretValues>& slot = Turrets.emplace_back();
        // A range of 0 or less leaves the slot empty but keeps its place: ranges 900, 0 and 700
        // give three entries, the second without a value.
        if (turret.MaxFiringRange() > 0) {
            slot = LoadOne<LogicTurretValues>(turret);
        }
    }
    ShipInLevelObjectID = record.ShipInLevelObjectID();
    FinalPositionInlevel = record.FinalPositionInLevel();
    TotalDamageInflicted = record.TotalDamageApplied();
    TotalHydroUsed = record.TotalHydroUsed();
    TotalFightersDestroyed = record.TotalFightersDestroyed();
    ShipInfluence = record.ShipInfluence();
    HasUnlockedRankedMatches = record.HasUnlockedRankedMatches();
    ShipUpgradeLevel = record.ShipUpgradeLevel();
    TeamID = record.TeamId();
    server_hasTeammate = record.HasTeammate();

    // The fields are already overwritten when a check throws, so the caller must not go on using
    // this participant. Modules 3 and -1 pass if row 3 exists.
    CheckRowIndex(LogicDataTables::Instance->m_lstBattleshipData, ShipDataIndex, "ShipDataIndex");
    for (const int32_t moduleIndex : InstalledModulesPerSlot) {
        CheckRowIndex(LogicDataTables::Instance->m_lstModuleData, moduleIndex, "InstalledModulesPerSlot");
    }
}
