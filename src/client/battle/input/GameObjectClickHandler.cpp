/*
 * Looks up the battleship model among its parents at start and sets that model's highlight flag;
 * without a model, hovering does nothing.
 */
#include "client/battle/input/GameObjectClickHandler.h"

#include "client/battle/ships/BattleshipModel.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(GameObjectClickHandler);

void GameObjectClickHandler::OnStarted() {
    m_battleship = GetInParents<BattleshipModel>();
}

void GameObjectClickHandler::SetHovered(bool hovered) {
    if (m_battleship) {
        m_battleship->m_showMouseoverHighlight = hovered;
    }
}
