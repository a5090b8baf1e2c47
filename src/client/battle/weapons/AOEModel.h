#pragma once

#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Particles;
class Sprite;
} // namespace engine

class AOEAnimation;
class ClientLevel;
class LogicEffectArea;
class LogicUnitsScaleHelper;
class TintWithPlayerColor;

/// How one kind of effect area looks while it arms, while it lasts, and as it ends.
class AOEModel : public engine::Component {
public:
    /// Below it, one unit is the area's radius.
    engine::Handle<LogicUnitsScaleHelper> ScaleRoot;

    // A model may lack any of these.
    /// Stretched over the time of arming.
    engine::Handle<engine::Animator> SpawnTimerAnimation;
    engine::Handle<engine::Sprite> SpawnTimerRenderer;
    /// Its node, with all that is below it, only shows once the area is armed.
    engine::Handle<engine::Sprite> CooldownRenderer;
    engine::Handle<AOEAnimation> AnimationObject;
    engine::Handle<engine::Particles> LaunchEffect;
    engine::Handle<engine::Particles> FinalEffect;
    engine::Handle<engine::Particles> AreaShield_AbsorbDamageFx;

    /// The area must outlive the model.
    void SetLogicAOE(const LogicEffectArea& area);
    void SetPlayerColor(engine::Color color);
    void OnAreaShieldAbsorbedDamage();
    void ReparentFinalEffect();

protected:
    void OnCreated() override;
    void Update() override;

private:
    void ShowArming();
    void ShowArmed();

    const LogicEffectArea* m_effectArea = nullptr;
    engine::Handle<ClientLevel> m_levelView;
    std::vector<engine::Handle<TintWithPlayerColor>> m_tintedParts;
};
