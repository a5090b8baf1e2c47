/*
 * Gives an effect area of the simulation a model, built from its data row and attached below this
 * node, and keeps the node on the logic position frame by frame.
 */
#include "client/battle/weapons/ClientEffectArea.h"

#include "Logic/data/simulation/LogicEffectAreaData.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "client/battle/view/ViewUtils.h"
#include "client/battle/weapons/AOEModel.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

ENGINE_COMPONENT(ClientEffectArea);

void ClientEffectArea::SetLogicGameObject(LogicGameObject& object) {
    ClientObject::SetLogicGameObject(object);
    // The cast to a reference throws std::bad_cast for any other kind of object.
    m_effectArea = &dynamic_cast<LogicEffectArea&>(object);
    Initialize();
}

void ClientEffectArea::Initialize() {
    const LogicEffectAreaData& data = m_effectArea->GetEffectData();
    MoveToLogicPosition();
    m_model = engine::Instantiate<AOEModel>("effect_areas/" + data.Model, &GetNode());
    m_model->SetLogicAOE(*m_effectArea);
    m_model->SetPlayerColor(GetOwnerColor());
    m_spawnSfx = LoadSfx(data.sfx_spawn);
}

void ClientEffectArea::PlayLaunchSound() {
    PlaySfxAt(m_spawnSfx, GetNode());
}

void ClientEffectArea::OnAreaShieldAbsorbedDamage() {
    m_model->OnAreaShieldAbsorbedDamage();
}

void ClientEffectArea::Update() {
    if (m_effectArea) {
        MoveToLogicPosition();
    }
}

void ClientEffectArea::OnLogicObjectDestroyed() {
    // The model sits below this node and goes with it, so the final effect has to be moved out
    // first.
    m_model->ReparentFinalEffect();
    DestroyNode();
}
