/*
 * Declares the view that ties a logic effect area to its model and plays its launch sound on
 * request.
 */
#pragma once

#include "client/battle/view/ClientObject.h"

namespace engine {
class Sound;
}

class AOEModel;
class LogicEffectArea;

/// Follows an effect area with its model.
class ClientEffectArea : public ClientObject {
public:
    void SetLogicGameObject(LogicGameObject& object) override;
    void PlayLaunchSound();
    void OnAreaShieldAbsorbedDamage() override;

protected:
    void Update() override;
    void OnLogicObjectDestroyed() override;

private:
    void Initialize();

    LogicEffectArea* m_effectArea = nullptr;
    // Null until SetLogicGameObject has run, which must come before the shield and destruction
    // calls.
    engine::Handle<AOEModel> m_model;
    const engine::Sound* m_spawnSfx = nullptr;
};
