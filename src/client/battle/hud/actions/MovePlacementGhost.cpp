/*
 * Shows the ship at its destination by cloning its whole view into the world. CreateGhost must
 * come before placing or showing it, and SetWorldPos before ShowShipComingFrom, which takes the
 * heading from the ghost's current position.
 */
#include "client/battle/hud/actions/MovePlacementGhost.h"

#include "client/battle/ships/BattleshipModel.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/HealthBar.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/ShellUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(MovePlacementGhost);

void MovePlacementGhost::CreateGhost(const ClientBattleship& view, engine::Node& worldRoot) {
    m_ghost = view.GetNode().Clone(&worldRoot);
    const auto copy = m_ghost->Get<ClientBattleship>();
    // The copy is just a picture, so its own component is switched off. Its colliders go too, or
    // the ghost could be hit in place of real objects.
    copy->SetEnabled(false);
    copy->ModelRoot->SetRotation(0);
    SetShown(copy->m_Healthbar, false);
    const auto model = copy->GetInChildren<BattleshipModel>();
    model->SetAsMovementGhost();
    model->DisableColliders();
}

void MovePlacementGhost::SetWorldPos(engine::Vec2 worldPosition) {
    m_ghost->SetWorldPosition(engine::Vec3(worldPosition, 0));
}

void MovePlacementGhost::ShowShipComingFrom(engine::Vec2 origin) {
    m_ghost->SetActive(true);
    ShellUtils::SetOrientation(origin, m_ghost->WorldPosition(), *m_ghost);
}

void MovePlacementGhost::HideShip() {
    SetShown(m_ghost, false);
}

void MovePlacementGhost::OnPlacementComplete() {
    HideShip();
    PlayPlacementAnimation();
}
