/*
 * Brings a boss battleship into the level after a short delay and ends the match with false once a
 * whole second finds no battleships. The boss's object ID doubles as the mark that it has been
 * spawned, so it is saved and checksummed.
 */
#include "Logic/level/modes/LevelBehaviorBossFight.h"

#include <memory>
#include <stdexcept>

#include "Logic/data/simulation/LogicLevelData.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/ai/LogicAIHandler.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// Tick 41 is the first on which the boss can appear.
constexpr int32_t kLastTickWithoutBoss = 40;
constexpr int32_t kBossTeam = 1;
constexpr LogicVector2 kBossPosition{0, 10000};
constexpr int32_t kBossHeadingFP = LogicMath::kHalfTurnFP;

} // namespace

void LevelBehaviorBossFight::Tick(LogicLevel& level) {
    if (level.IsWholeSecond() && level.CountBattleships() == 0) {
        // A tick that ends the match spawns no boss, even if one is due.
        level.EndMatch(false);
    } else if (m_bossObjectID == LogicGameObject::kNoObjectId && level.CurrentTick > kLastTickWithoutBoss) {
        SpawnBoss(level);
    }
}

void LevelBehaviorBossFight::SpawnBoss(LogicLevel& level) {
    const LogicLevelData& row = level.GetLevelData();
    // Checked before anything is changed, so a level without a boss leaves the seed alone.
    if (!row.BSBoss) {
        throw std::runtime_error("The level " + row.Name + " names no boss");
    }
    // Nothing is drawn, but the server advances the seed here.
    level.CreateNewRandom();

    const auto boss = std::make_shared<LogicBattleship>(row.BSBoss, true, kBossTeam, 0);
    boss->OwnerPlayerId = kBossOwnerId;
    boss->SetPosition(kBossPosition);
    boss->AIHandler = std::make_unique<LogicAIHandler>(*boss);
    boss->GetMovementComponent().SetHeadingAngleFP(kBossHeadingFP);
    boss->UpdateBounds(kBossPosition, kBossHeadingFP);
    boss->EquipDefaultTurrets();
    level.AddObjectToScene(boss);
    // Recorded last and not cleared here when the boss dies, so no second one follows. Had an
    // earlier step thrown, the ID would still be kNoObjectId.
    m_bossObjectID = boss->ObjectID;
}

void LevelBehaviorBossFight::CalculateChecksum(int32_t& checksum) const {
    checksum += m_bossObjectID;
}

void LevelBehaviorBossFight::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    h.addParam("LBBF_BSOID", m_bossObjectID);
}

flatbuffers::Offset<LevelBehaviorBossFightSaveData> LevelBehaviorBossFight::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    return CreateLevelBehaviorBossFightSaveData(fbb, m_bossObjectID);
}

void LevelBehaviorBossFight::LoadFromFB(const LevelBehaviorBossFightSaveData& record) {
    // Without this a match restored after the spawn would get another boss.
    m_bossObjectID = record.BossObjectID();
}
