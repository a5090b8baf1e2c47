/*
 * Moves an object from the launching ship to the area it placed. InitializeAnimation fixes both
 * ends once, and SetSpawningNormFactor then places the node between them, so later movement of the
 * ship does not bend the path.
 */
#include "client/battle/weapons/AOEAnimation.h"

#include "Logic/level/objects/LogicEffectArea.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/ShellUtils.h"
#include "engine/math/Smoothing.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(AOEAnimation);
ENGINE_COMPONENT(NuclearBombAnimation);

// The area is not owned, so it must outlive the use of this pointer.
void AOEAnimation::InitializeAnimation(const LogicEffectArea& area, const ClientBattleship& /*spawningShip*/) {
    m_effectArea = &area;
}

void NuclearBombAnimation::InitializeAnimation(const LogicEffectArea& area, const ClientBattleship& spawningShip) {
    AOEAnimation::InitializeAnimation(area, spawningShip);
    m_initialPos = spawningShip.GetSelectionPosition();
    m_targetPos = ToWorld(area.GetPosition());
    GetNode().SetWorldPosition(m_initialPos);
    ShellUtils::SetOrientation(m_initialPos, m_targetPos, GetNode());
}

void NuclearBombAnimation::SetSpawningNormFactor(float t) {
    // With t at 0.25, a flight of 8 units has covered 2.
    GetNode().SetWorldPosition(engine::Lerp(m_initialPos, m_targetPos, t));
}
