#pragma once

#include "engine/scene/Component.h"

class LogicSpawner;

/// Removes a spawner's effect when the spawner's time is up.
class SpawnerFx : public engine::Component {
public:
    void SetSpawner(const LogicSpawner& spawner) { m_spawner = &spawner; }

protected:
    void Update() override;

private:
    const LogicSpawner* m_spawner = nullptr;
};
