/*
 * Keeps a sector's respawn warning up until a given tick, then plays an outro and destroys its own
 * node. After expiry the level is no longer consulted.
 */
#include "client/battle/map/RespawnFx.h"

#include "Logic/level/LogicLevel.h"
#include "client/battle/map/ClientSector.h"
#include "client/battle/view/ClientLevel.h"
#include "engine/render/world/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(RespawnFx, OutroAnimation, OutroSystem);

void RespawnFx::Initialize(ClientLevel& level, int32_t battleshipObjectId, int32_t destroyTick, ClientSector* sector) {
    m_lvl = level;
    BattleshipObjectID = battleshipObjectId;
    m_destroyTick = destroyTick;
    m_sector = sector;
    if (m_sector) {
        m_sector->SetRespawnWarningVisible(true);
    }
}

void RespawnFx::Update() {
    constexpr float kShortestOutroSeconds = 1;
    if (m_expired) {
        m_expiredTimer += engine::Time::UnscaledDelta();
        // Both must hold: over a second of unscaled time has passed, and the last particle is
        // gone.
        if (m_expiredTimer > kShortestOutroSeconds && !OutroSystem->IsAlive()) {
            DestroyNode();
        }
    } else if (m_lvl && m_lvl->GetLogicLevel()->CurrentTick >= m_destroyTick) {
        Expire();
    }
}

void RespawnFx::Expire() {
    // Set first and never cleared, so Update can't expire the effect twice.
    m_expired = true;
    m_lvl->RemoveRespawnFx(BattleshipObjectID);
    OutroAnimation->SetActive(true);
    if (m_sector) {
        m_sector->SetRespawnWarningVisible(false);
        m_sector->PlayRespawnDoneDamageAnimation();
    }
}
