#pragma once

#include <cstdint>
#include <vector>

#include "Logic/math/LogicVector2.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Particles;
class Trail;
} // namespace engine

class ClientFighter;
class TintWithPlayerColor;

/// How one kind of fighter looks, from dissolving in at its launch to its explosion. A placement ghost has no view.
class FighterModel : public engine::Component {
public:
    std::vector<engine::Handle<engine::Trail>> Trails;

    // A model may lack any of these. The animations start out disabled.
    /// One second of it is stretched over the whole launch.
    engine::Handle<engine::Particles> SpawnIndicator;
    engine::Handle<engine::Animator> SpawnDoneAnimation;
    engine::Handle<engine::Animator> FirstAttackAnimation;
    engine::Handle<engine::Node> DestroyedAnimation;
    engine::Handle<engine::Particles> Smoke;

    void SetFighter(ClientFighter& fighter);
    void SetPlayerColor(engine::Color ownerColor, bool faded);
    void SetSpriteTintColor(engine::Color color);

    void EnableTrails();
    void DisableTrails();
    void ResetTrails();
    /// Shortens them for a ghost that follows a finger.
    void InitTrailsForDrag();

    void UpdateSpawnFxTime(bool firstTime);
    void OnLaunchCompleted();
    void OnHealthChanged(int32_t damage);
    void OnStartingTeleport(LogicVector2 destination);
    void ReparentDestroyAnimation();

protected:
    void OnCreated() override;
    void Update() override;

private:
    /// From 1 as the launch begins to 0 at its end, and 0 without a view.
    float LaunchLeft() const;
    void SetDissolveFactor(float amount);

    engine::Handle<ClientFighter> m_ship;
    std::vector<engine::Handle<TintWithPlayerColor>> m_parts;
    engine::Color m_shipColor;
    float m_damageDisplayTimer = 0;
    float m_spawnFxTime = 0;
};
