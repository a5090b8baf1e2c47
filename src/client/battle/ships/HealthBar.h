#pragma once

#include <cstdint>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Label;
class Sprite;
} // namespace engine

/// The bar under a ship, with its shield, level and status icons. It stays hidden while there is nothing to tell.
/// A template may leave out the texts, the level and the shield.
class HealthBar : public engine::Component {
public:
    engine::Handle<engine::Node> HealthbarRoot;
    engine::Handle<engine::Node> HealthIndicator;
    engine::Handle<engine::Label> HealthText;
    engine::Handle<engine::Sprite> ColorRenderer;
    engine::Handle<engine::Animator> HealthPulseAnimator;

    engine::Handle<engine::Node> ShieldRoot;
    engine::Handle<engine::Node> ShieldIndicator;
    engine::Handle<engine::Label> ShieldText;

    engine::Handle<engine::Node> LevelIndicator;
    engine::Handle<engine::Label> LevelText;
    bool ShowLevelAtAllTimes = false;

    engine::Handle<engine::Node> EffectsContainer;
    engine::Handle<engine::Node> AttackBoostIndicator;
    engine::Handle<engine::Node> DisabledIndicator;
    engine::Handle<engine::Node> DecayIndicator;

    /// Where a fill is, and how wide, when empty and when full.
    float xMin = -0.5f;
    float xMax = 0;
    float scaleMin = 0;
    float scaleMax = 1;

    /// Shows the bar even when it is full.
    bool m_selected = false;

    void SetPositionAndSize(engine::Vec3 localPosition, float xSize, float ySize);
    void SetColor(engine::Color color);
    void SetUnitLevel(int32_t level);
    void SetNormalizedHealth(float t);
    void SetHealthText(int32_t hitPoints);
    void SetNormalizedShield(float t);
    void SetShieldText(int32_t value);

protected:
    void OnCreated() override;

private:
    static constexpr int32_t kNothingShown = -1;

    void HideBar();
    void SetFill(engine::Node& fill, float t) const;

    bool m_allowShowingLevelIndicator = true;
    int32_t m_displayedShieldText = kNothingShown;
    int32_t m_displayedHealthText = kNothingShown;
    float m_lastDisplayedHealth = kNothingShown;
};
