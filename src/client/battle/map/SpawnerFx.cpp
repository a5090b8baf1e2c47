/*
 * Polls the spawner's remaining lifetime and destroys the effect's node at zero.
 */
#include "client/battle/map/SpawnerFx.h"

#include "Logic/level/spawning/LogicSpawner.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SpawnerFx);

void SpawnerFx::Update() {
    if (m_spawner && m_spawner->LifetimeTicks() <= 0) {
        DestroyNode();
    }
}
