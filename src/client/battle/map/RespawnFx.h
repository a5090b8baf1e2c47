#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Particles;
}

class ClientLevel;
class ClientSector;

/// Marks where a lost battleship will come back, and goes with a flash when it does.
class RespawnFx : public engine::Component {
public:
    engine::Handle<engine::Node> OutroAnimation;
    engine::Handle<engine::Particles> OutroSystem;
    int32_t BattleshipObjectID = 0;

    /// The sector, which may be null, shows its warning until that tick.
    void Initialize(ClientLevel& level, int32_t battleshipObjectId, int32_t destroyTick, ClientSector* sector);

protected:
    void Update() override;

private:
    void Expire();

    engine::Handle<ClientLevel> m_lvl;
    engine::Handle<ClientSector> m_sector;
    int32_t m_destroyTick = 0;
    bool m_expired = false;
    float m_expiredTimer = 0;
};
