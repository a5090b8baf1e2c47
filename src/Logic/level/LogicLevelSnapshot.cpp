/*
 * Turns a whole level into a FlatBuffers snapshot and rebuilds a new level from one. Saving
 * gathers objects from the sectors and the projectile list, writes them and the other nested
 * records, and then fills in the level's record. Loading restores the id counter and the hex grid
 * first, because AddObjectToScene relies on both, then objects, participants, behaviors and
 * spawners. Each object is created blank, filled from its record, and only then added to the
 * level.
 */
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LevelContents.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

using flatbuffers::FlatBufferBuilder;

constexpr int8_t kNoTeam = LogicGameObject::kNoTeam;
// Only a starting size in bytes; the builder grows when a level needs more.
constexpr size_t kInitialSnapshotCapacity = 16384;

/// The vector of the objects' records. The field stays absent when there are none.
template <class Object>
auto SaveIfAny(FlatBufferBuilder& fbb, const std::vector<const Object*>& objects) -> decltype(SaveAll(fbb, objects)) {
    return objects.empty() ? 0 : SaveAll(fbb, objects);
}

// The member pointer picks the sector list, so one template serves four kinds of object. Records
// follow the order of the sectors and then the ids: a sector with 5 and 9 before one with 2 gives
// 5, 9, 2.
template <class Object>
auto SaveSectorObjects(FlatBufferBuilder& fbb, const LogicHexGridMap& map,
                       SortedObjectList<Object> LogicSector::*list) {
    std::vector<const Object*> objects;
    for (const LogicSector& sector : map.Sectors) {
        for (const Object* object : sector.*list) {
            objects.push_back(object);
        }
    }
    return SaveIfAny(fbb, objects);
}

// Projectiles are in no sector, so they need a walk of their own.
auto SaveProjectiles(FlatBufferBuilder& fbb, const LogicLevel& level) {
    std::vector<const LogicProjectile*> projectiles;
    level.IterateThroughAllProjectiles([&](const LogicProjectile& projectile) { projectiles.push_back(&projectile); });
    return SaveIfAny(fbb, projectiles);
}

auto SaveParticipants(FlatBufferBuilder& fbb, const LogicLevel& level) {
    std::vector<const LogicLevelParticipant*> participants;
    for (const auto& [playerId, participant] : level.ParticipatingPlayerInfos) {
        // The binding refers to the map's own element, so the address stays good after the loop.
        // The key is not written by itself; loading hands AddParticipant the participant alone.
        participants.push_back(&participant);
    }
    return SaveIfAny(fbb, participants);
}

// The CreateBlank overloads are chosen by record type, which lets LoadObjects treat all kinds
// alike. A new kind of object needs its own overload here.
std::shared_ptr<LogicNavPoint> CreateBlank(const LogicNavPointSaveData&) {
    return std::make_shared<LogicNavPoint>();
}

std::shared_ptr<LogicEffectArea> CreateBlank(const LogicEffectAreaSaveData& record) {
    // The constructor takes the data row, so its index has to be read before LoadFromFB runs.
    return std::make_shared<LogicEffectArea>(LogicDataTables::Instance->m_lstEffectAreas[record.DataIdx()], kNoTeam, 0);
}

// Built without a data row, so nothing may rely on the ship's data until LoadFromFB has filled it
// in. The fighter below is built the same way.
std::shared_ptr<LogicBattleship> CreateBlank(const LogicBattleshipSaveData&) {
    return std::make_shared<LogicBattleship>(nullptr, false, kNoTeam, 0);
}

std::shared_ptr<LogicFighter> CreateBlank(const LogicFighterSaveData&) {
    return std::make_shared<LogicFighter>(nullptr, false, kNoTeam, 0);
}

std::shared_ptr<LogicProjectile> CreateBlank(const LogicProjectileSaveData& record) {
    // A projectile comes in two forms: one is built from turret values stored in its own record,
    // the other from a row of the projectile table. The presence of TurretValues decides which
    // constructor applies.
    if (record.TurretValues()) {
        const auto turretValues = LoadOne<LogicTurretValues>(*record.TurretValues());
        return std::make_shared<LogicProjectile>(turretValues, kNoTeam, false, false, false);
    }
    return std::make_shared<LogicProjectile>(LogicDataTables::Instance->m_lstProjectiles[record.Projectiledata()], 0,
                                             kNoTeam);
}

template <class Record>
void LoadObjects(LogicLevel& level, const flatbuffers::Vector<flatbuffers::Offset<Record>>* records) {
    for (const Record& record : Items(records)) {
        auto object = CreateBlank(record);
        // Must come before the object is added, because adding reads its id and position to file
        // it and choose its sector. Added blank, it would be given a fresh id or the wrong sector.
        object->LoadFromFB(record);
        level.AddObjectToScene(std::move(object));
    }
}

// A missing record leaves the pointer untouched, so a behavior that the saved level did not have
// is not created.
template <class Behavior, class Record>
void LoadBehavior(std::unique_ptr<Behavior>& behavior, const Record* record) {
    if (record) {
        behavior = std::make_unique<Behavior>();
        behavior->LoadFromFB(*record);
    }
}

void LoadBehaviors(LogicLevel& level, const LogicLevelSaveData& record) {
    LoadBehavior(level.CollapseBehavior, record.CollapseBehavior());
    LoadBehavior(level.CaptureBehavior, record.CaptureBehavior());
    LoadBehavior(level.AssaultBehavior, record.AssaultBehavior());
    LoadBehavior(level.SiegeBehavior, record.SiegeBehavior());
    LoadBehavior(level.SurvivalBehavior, record.SurvivalBehavior());
    LoadBehavior(level.BossBehavior, record.BossFightBehavior());
    LoadBehavior(level.RespawnBehavior, record.RespawnBehavior());
    LoadBehavior(level.SPBehavior, record.SpMapBehavior());

    // The script type selects the object to create, so it is read before the rest of the record.
    // An unknown type gives null and ends the load with an error.
    if (const LevelBehaviorCampaignScriptSaveData* script = record.ScriptBehavior()) {
        level.CustomBehavior = LevelBehaviorCampaignScript::CreateFromScript(script->ScriptType());
        if (!level.CustomBehavior) {
            throw SaveRecordError(
                fmt::format("Save record names the unknown campaign script {}", script->ScriptType()));
        }
        level.CustomBehavior->LoadFromFB(*script);
    }
}

void LoadSpawners(LogicLevel& level, const LogicLevelSaveData& record) {
    for (const LogicSpawnerSaveData& spawnerRecord : Items(record.Spawners())) {
        const LogicSpawnerData& row = LogicDataTables::Instance->m_lstSpawners[spawnerRecord.DataIdx()];
        // Held by pointer, so a spawner keeps its address when the vector grows.
        level.Spawners.push_back(std::make_unique<LogicSpawner>(row, true, level));
        level.Spawners.back()->LoadFromFB(spawnerRecord);
    }
}

} // namespace

void LogicLevel::SaveToFB(FlatBufferBuilder& fbb) const {
    // Every nested record is finished before the level's builder opens further down, since
    // FlatBuffers does not allow one table to be built inside another. A new nested field must be
    // saved in this first part too.
    const auto navPoints = SaveSectorObjects(fbb, HexGrid, &LogicSector::SortedNavPoints);
    const auto effectAreas = SaveSectorObjects(fbb, HexGrid, &LogicSector::SortedEffectAreas);
    const auto battleships = SaveSectorObjects(fbb, HexGrid, &LogicSector::SortedBattleships);
    const auto fighters = SaveSectorObjects(fbb, HexGrid, &LogicSector::SortedFighters);
    const auto projectiles = SaveProjectiles(fbb, *this);
    const auto participants = SaveParticipants(fbb, *this);
    const auto collapse = SaveOptional(fbb, CollapseBehavior);
    const auto capture = SaveOptional(fbb, CaptureBehavior);
    const auto assault = SaveOptional(fbb, AssaultBehavior);
    const auto siege = SaveOptional(fbb, SiegeBehavior);
    const auto survival = SaveOptional(fbb, SurvivalBehavior);
    const auto bossFight = SaveOptional(fbb, BossBehavior);
    const auto respawn = SaveOptional(fbb, RespawnBehavior);
    const auto campaignMap = SaveOptional(fbb, SPBehavior);
    const auto map = HexGrid.SaveToFB(fbb);
    // With no spawners the offset is zero and the field stays absent, as for the object lists.
    const auto spawners = Spawners.empty() ? 0 : SaveAll(fbb, Spawners);
    const auto script = SaveOptional(fbb, CustomBehavior);

    LogicLevelSaveDataBuilder record(fbb);
    record.add_DataIdx(m_dataIdx);
    record.add_NextObjectID(m_NextObjectID);
    record.add_NavPoints(navPoints);
    record.add_EffectAreas(effectAreas);
    record.add_Battleships(battleships);
    record.add_Fighters(fighters);
    record.add_Projectiles(projectiles);
    record.add_ParticipatingPlayers(participants);
    record.add_CollapseBehavior(collapse);
    record.add_CaptureBehavior(capture);
    record.add_AssaultBehavior(assault);
    record.add_SiegeBehavior(siege);
    record.add_SurvivalBehavior(survival);
    record.add_BossFightBehavior(bossFight);
    record.add_RespawnBehavior(respawn);
    record.add_SpMapBehavior(campaignMap);
    record.add_HexMap(map);
    record.add_RandomSeed(m_randomSeed);
    record.add_MaxHydroFP(m_maxHydroFp);
    record.add_HydroRegenRatePerTickFPForPlayers(m_baseHydroRegenPerTickFpForPlayers);
    record.add_HydroRegenRatePerTickFPForBots(m_baseHydroRegenPerTickFpForBots);
    record.add_TeamBased(TeamBased);
    record.add_Spawners(spawners);
    record.add_MatchEnded(m_matchEnded);
    record.add_SinglePlayerCampaignMapIndex(m_spCampaignIdx);
    record.add_TimeLeftTicks(m_timeLeftTicks);
    record.add_Ranked(Ranked);
    record.add_ScriptBehavior(script);
    FlatBufferHelper::CloseFlatBuffer(fbb, record.Finish());
}

// Returns the bytes in a vector of their own, because the builder and its buffer end with this
// call.
std::vector<uint8_t> LogicLevel::SaveSnapshot() const {
    FlatBufferBuilder fbb(kInitialSnapshotCapacity);
    SaveToFB(fbb);
    return FlatBufferHelper::GetArrayFromFB(fbb);
}

void LogicLevel::LoadFromFB(std::span<const uint8_t> snapshot) {
    // Objects already present could share ids with those in the snapshot and would be displaced by
    // them.
    if (!CachedObjectsById.empty()) {
        throw std::logic_error("A snapshot can only be loaded into a new level");
    }
    const SaveBuffer<LogicLevelSaveData> record(snapshot);
    const LogicDataTables& tables = *LogicDataTables::Instance;
    // Keeps InsertObject from reporting each restored object to the listener as a new spawn.
    m_loading = true;

    m_dataIdx = tables.m_lstLevels[record->DataIdx()].DataIndex();
    // Before the objects, because one without an id takes the next.
    m_NextObjectID = record->NextObjectID();
    m_randomSeed = record->RandomSeed();
    // The grid has to be there before the first object, because ChooseSector looks for a place in
    // it and throws when it finds none.
    if (record->HexMap()) {
        HexGrid.LoadFromFB(*record->HexMap());
    }

    LoadObjects(*this, record->NavPoints());
    LoadObjects(*this, record->EffectAreas());
    LoadObjects(*this, record->Battleships());
    LoadObjects(*this, record->Fighters());
    LoadObjects(*this, record->Projectiles());
    // The list may be absent, since saving leaves it out when there are no participants.
    for (const LogicLevelParticipantSaveData& participant : Items(record->ParticipatingPlayers())) {
        AddParticipant(LoadOne<LogicLevelParticipant>(participant));
    }
    LoadBehaviors(*this, *record);
    LoadSpawners(*this, *record);

    m_maxHydroFp = record->MaxHydroFP();
    m_baseHydroRegenPerTickFpForPlayers = record->HydroRegenRatePerTickFPForPlayers();
    m_baseHydroRegenPerTickFpForBots = record->HydroRegenRatePerTickFPForBots();
    TeamBased = record->TeamBased();
    m_matchEnded = record->MatchEnded();
    // Outside a campaign there is no row to look up, so the index keeps the value the level was
    // built with.
    if (record->SinglePlayerCampaignMapIndex() != kNoCampaign) {
        m_spCampaignIdx = tables.m_lstCampaigns[record->SinglePlayerCampaignMapIndex()].DataIndex();
    }
    m_timeLeftTicks = record->TimeLeftTicks();
    Ranked = record->Ranked();
    // From here on, inserted objects are reported to the listener again.
    m_loading = false;
}
