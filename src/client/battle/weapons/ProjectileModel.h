/*
 * Declares the looks of a shot, which outlive the shot itself because the view that owns the model
 * is reused.
 */
#pragma once

#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Trail;
}

class TintWithPlayerColor;

/// How one kind of shot looks.
class ProjectileModel : public engine::Component {
public:
    std::vector<engine::Handle<engine::Trail>> Trails;
    // If false, the view leaves the model's rotation alone instead of turning it to the heading.
    bool OrientTowardsMoveDirection = true;
    // A model may lack these.
    engine::Handle<engine::Node> CriticalDamageIndicator;
    engine::Handle<engine::Node> StunIndicator;

    void SetPlayerColor(engine::Color color);
    void ResetTrails();

protected:
    void OnCreated() override;

private:
    // Filled in OnCreated; before that, SetPlayerColor has no effect.
    std::vector<engine::Handle<TintWithPlayerColor>> m_parts;
};
