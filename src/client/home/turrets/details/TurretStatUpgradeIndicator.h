#pragma once

#include "Logic/messages/EquipmentMessages.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Sound;
class Text;
} // namespace engine

class LogicOwnedTurretInfo;

/// One stat that a fusion has raised. Its bar fills over and over, slows down and stops at the gain that was rolled,
/// and then the value counts up.
class TurretStatUpgradeIndicator : public engine::Component {
public:
    using StatChange = LogicMessageTurretUpgradeInfo::LogicTurretStatUpgradeInfo;

    engine::Handle<engine::Text> UpgradeRangeMin;
    engine::Handle<engine::Text> UpgradeRangeMax;
    engine::Handle<engine::Text> UpgradeRangeActual;
    engine::Handle<engine::Text> StatName;
    engine::Handle<engine::Text> StatCurrentValue;
    engine::Handle<engine::Image> Fillbar;
    /// Disabled until the indicator finishes.
    engine::Handle<engine::Animator> CloseAnimation;
    const engine::Sound* CloseSound = nullptr;

    void SetStatInfo(const LogicOwnedTurretInfo& turret, const StatChange& info);
    void StartAnimating() { m_animationStarted = true; }
    /// Jumps to the end.
    void StopAnimating();
    bool IsDoneAnimating() const { return m_statIncreaseAnimationT == 1; }

protected:
    void Update() override;

private:
    void Spin(float seconds);
    void ShowRoll();
    void CountUp(float seconds);

    StatChange m_stat;
    bool m_animationStarted = false;
    float m_currentFill = 0;
    /// In turns a second.
    float m_fillSpeed = 4;
    float m_fillSpeedReduction = 1;
    float m_statIncreaseAnimationT = 0;
};
