/*
 * Holds destroyed battleships that have a recorded start position and puts them back into the
 * level when their delay is over. OnBattleshipDestroyed adds a ship to one list and its due tick
 * to another; Tick finds the entries that are due, revives each ship and removes both entries. The
 * lists are matched by index alone, so they must change together. The due tick is tested for
 * equality, which requires a call of Tick for each value of CurrentTick.
 */
#include "Logic/level/modes/LevelBehaviorRespawn.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Logic/data/simulation/LogicLevelData.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

constexpr int32_t kWipeOutDamage = 999999;
/// A ship leaves the level only at the end of the tick that destroyed it, so it cannot be back on that tick.
constexpr int32_t kShortestDelayTicks = 1;
constexpr size_t kChecksumPrimeCount = 10;

// Reaches only the one sector it is given, not its neighbours. The damage is dealt in the name of
// the returning ship, and to hostile ships alone.
void WipeOutEnemies(const LogicBattleship& ship, const LogicSector& sector) {
    const auto strike = [&ship](LogicShipBase& other, LogicVector2 position) {
        if (LogicCombatManager::CheckCombatHostility(ship, other)) {
            other.ApplyDamageAtPosition(position, kWipeOutDamage, &ship, LogicGameObject::DamageType::DirectWeapon, 0);
        }
    };
    for (LogicBattleship* battleship : sector.SortedBattleships) {
        strike(*battleship, ship.GetPosition());
    }
    for (LogicFighter* fighter : sector.SortedFighters) {
        strike(*fighter, fighter->GetPosition());
    }
}

void Respawn(const std::shared_ptr<LogicBattleship>& ship, const LevelBehaviorRespawn::BattleshipStartPos& start,
             LogicLevel& level) {
    // The ship is placed before it joins the scene, so that the level does not take it in at the
    // spot where it fell. The strike comes last and is skipped if the start lies in no sector.
    ship->SetPosition(start.StartPosition);
    ship->GetMovementComponent().SetHeadingAngleFP(start.StartHeadingAngle);
    ship->UpdateBounds(start.StartPosition, start.StartHeadingAngle);
    ship->SetRespawnInvincibility(level.GetLevelData().RespawnInvincTicks);
    ship->Revive(ship->MaxHP());
    level.AddObjectToScene(ship);
    if (const LogicSector* sector = level.HexGrid.GetSectorAtPosition(start.StartPosition)) {
        WipeOutEnemies(*ship, *sector);
    }
}

} // namespace

void LevelBehaviorRespawn::OnBattleshipDestroyed(LogicBattleship& bs, LogicLevel& lvl) {
    // Shared ownership keeps the ship alive once the level lets go of it. The ship must already be
    // held by a shared_ptr, or shared_from_this throws.
    auto ship = std::static_pointer_cast<LogicBattleship>(bs.shared_from_this());
    const bool alreadyWaiting = std::ranges::find(RespawningBattleships, ship) != RespawningBattleships.end();
    if (alreadyWaiting || !InitialPositions.contains(bs.ObjectID)) {
        return;
    }
    RespawningBattleships.push_back(std::move(ship));
    // With a delay of 200, a ship lost on tick 500 returns on 700; with a delay of 0 it returns on
    // 501.
    RespawnTicks.push_back(lvl.CurrentTick + std::max(lvl.GetLevelData().RespawnTicks, kShortestDelayTicks));
    bs.GetMoveScript().StopMovement();
}

void LevelBehaviorRespawn::Tick(LogicLevel& lvl) {
    // Runs backwards, because an erase shifts only the later entries, which have been visited by
    // then. If a strike in Respawn adds a newly lost ship, it goes to the end and index i stays
    // valid.
    for (auto i = std::ssize(RespawnTicks) - 1; i >= 0; --i) {
        if (RespawnTicks[i] != lvl.CurrentTick) {
            continue;
        }
        const std::shared_ptr<LogicBattleship> ship = RespawningBattleships[i];
        if (const auto start = InitialPositions.find(ship->ObjectID); start != InitialPositions.end()) {
            Respawn(ship, start->second, lvl);
        }
        RespawningBattleships.erase(RespawningBattleships.begin() + i);
        RespawnTicks.erase(RespawnTicks.begin() + i);
    }
}

void LevelBehaviorRespawn::CalculateChecksum(int32_t& checksum) const {
    checksum += static_cast<int32_t>(RespawningBattleships.size());
    for (size_t i = 0; i < RespawnTicks.size(); ++i) {
        // The weight depends on the index, so the same ticks in another order give another sum.
        // The primes repeat after ten entries: index 10 uses Primes[0] again.
        checksum += RespawnTicks[i] * LogicMath::Primes[i % kChecksumPrimeCount];
    }
}

void LevelBehaviorRespawn::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    h.addParam("LBRSP_BS", static_cast<int32_t>(RespawningBattleships.size()));
    for (size_t i = 0; i < RespawnTicks.size(); ++i) {
        h.addParam(fmt::format("LBRSP_RT{}", i), RespawnTicks[i]);
    }
}

flatbuffers::Offset<LogicBehaviorRespawnSaveData> LevelBehaviorRespawn::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    const auto saveStart = [&fbb](const auto& entry) {
        const auto& [objectId, start] = entry;
        return CreateBattleshipStartPosSaveData(fbb, objectId, start.StartPosition.x, start.StartPosition.y,
                                                start.StartHeadingAngle);
    };
    // An offset of 0 leaves the field out of the record.
    const auto starts = InitialPositions.empty() ? 0 : SaveAll(fbb, InitialPositions, saveStart);
    const auto ships = RespawningBattleships.empty() ? 0 : SaveAll(fbb, RespawningBattleships);
    const auto ticks = RespawnTicks.empty() ? 0 : fbb.CreateVector(RespawnTicks);
    return CreateLogicBehaviorRespawnSaveData(fbb, starts, ships, ticks);
}

void LevelBehaviorRespawn::LoadFromFB(const LogicBehaviorRespawnSaveData& record) {
    InitialPositions.clear();
    for (const BattleshipStartPosSaveData& start : Items(record.InitialPositions())) {
        InitialPositions[start.ObjectID()] = {{start.PosX(), start.PosY()}, start.Angle()};
    }
    RespawningBattleships.clear();
    for (const LogicBattleshipSaveData& shipRecord : Items(record.Battleships())) {
        auto ship = std::make_shared<LogicBattleship>(nullptr, false, LogicGameObject::kNoTeam, 0);
        ship->LoadFromFB(shipRecord);
        RespawningBattleships.push_back(std::move(ship));
    }
    RespawnTicks = LoadVector(record.RespawnTicks());
    // Tick uses one index for both lists, so with uneven lists it could read past the end of the
    // shorter one.
    if (RespawnTicks.size() != RespawningBattleships.size()) {
        throw SaveRecordError("Save record does not have one respawn tick for each waiting battleship");
    }
}
