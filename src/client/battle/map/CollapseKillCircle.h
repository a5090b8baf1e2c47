#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Drawable;
class Sound;
} // namespace engine

class ClientBattleship;
class LevelBehaviorCollapse;
class LogicUnitsScaleHelper;

/// The safe circle of a collapse level, and a pulsing ring where its edge will be next.
class CollapseKillCircle : public engine::Component {
public:
    std::vector<engine::Handle<LogicUnitsScaleHelper>> CurrentKillZones;
    engine::Handle<LogicUnitsScaleHelper> ContractionWarningZone;
    engine::Handle<engine::Drawable> ContractionWarningRenderer;
    engine::Handle<engine::Node> ToShowOnZeroScale;

    void SetBehavior(const LevelBehaviorCollapse& behavior) { m_behavior = &behavior; }
    /// Whether the coming contraction would leave the ship outside. If it is announced, `speed` says how fast to pulse.
    bool ShowWarningFor(const ClientBattleship& ship, float& speed) const;

protected:
    void OnStarted() override;
    void Update() override;

private:
    static constexpr int32_t kNoRadius = -1;

    void UpdateWarning(int32_t radius);

    const LevelBehaviorCollapse* m_behavior = nullptr;
    const engine::Sound* m_collapseSfx = nullptr;
    int32_t m_lastRadius = kNoRadius;
    int64_t m_contractedRadiusSq = 0;
    float m_warningSpeed = 0;
    float m_warningClock = 0;
};
