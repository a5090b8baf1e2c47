#pragma once

#include <cstdint>
#include <vector>

#include "Logic/math/LogicVector2.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Line;
}

/// The beam of a weapon that deals its damage directly. Each list has one entry for each stage of its charge.
class DirectDamageModel : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> DamageStates;
    /// Further lines below one of these, such as a bright core, run along with it.
    std::vector<engine::Handle<engine::Line>> LineRenderers;
    std::vector<engine::Handle<engine::Node>> StartFx;
    std::vector<engine::Handle<engine::Node>> EndFx;

    /// An amount of 0 hides the beam.
    void UpdateVisuals(int32_t amount, LogicVector2 source, LogicVector2 target, int32_t mode);
    void Hide() { UpdateVisuals(0, {}, {}, 0); }
    void SetPlayerColor(engine::Color color);
    void OnOwnerShipDisabled();

protected:
    void OnCreated() override { Hide(); }
};
