/*
 * Fills the card of one battleship, owned or still locked. Both setters go through ShowShip, which
 * remembers the row for later taps, sets the name and requests the model once; they then decide
 * which of the influence, level, XP and upgrade parts are visible. A tap goes to the custom
 * handler if there is one, and otherwise opens the ship's details.
 */
#include "client/home/combat/pickers/PickBattleshipItem.h"

#include <string>
#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/inventory/LogicShipManager.h"
#include "client/home/ships/ShipXPIndicator.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PickBattleshipItem, ShipTransform, ShipScale, BattleshipName, InfluenceArea, InfluenceAmount,
                 LevelText, ShipXP, UpgradeArea, MaxLevelArea, OnItemClicked);

void PickBattleshipItem::SetFromUnlocked(const LogicOwnedShipInfo& ship) {
    const LogicBattleshipData& row = Tables().GetShipByIndex(ship.ShipDataIdx);
    ShowShip(row);
    InfluenceArea->SetActive(true);
    InfluenceAmount->SetText(std::to_string(ship.ShipInfluence));
    LevelText->SetActive(true);
    // The stored level counts from 0 and the label from 1.
    LevelText->SetText(Loc("TID_LEVEL_INDICATOR", ship.ShipUpgradeLevel + 1));

    const int32_t nextLevel = ship.ShipUpgradeLevel + 1;
    const bool isAtTop = nextLevel >= row.NumLevels();
    // Exactly one of the three areas below is shown. With 5 levels, a ship at stored level 4 has
    // nextLevel 5 and is at the top; at level 3 its XP is compared with UnlockXP[4], and an equal
    // amount is enough. Testing isAtTop first avoids a lookup beyond the last level.
    const bool needsXP = !isAtTop && ship.ShipXP < row.UnlockXP.at(static_cast<size_t>(nextLevel));
    MaxLevelArea->SetActive(isAtTop);
    UpgradeArea->SetActive(!isAtTop && !needsXP);
    ShipXP->SetActive(needsXP);
    if (needsXP) {
        ShipXP->SetShip(ship);
    }
}

void PickBattleshipItem::SetFromLocked(const LogicBattleshipData& row) {
    ShowShip(row);
    InfluenceArea->SetActive(false);
    LevelText->SetActive(false);
    MaxLevelArea->SetActive(false);
    UpgradeArea->SetActive(false);
    ShipXP->SetActive(false);
}

void PickBattleshipItem::ShowShip(const LogicBattleshipData& row) {
    m_shipDataIdx = row.DataIndex();
    BattleshipName->SetText(Loc(row.TID));
    // A card shown again after a player update keeps its model.
    if (std::exchange(m_hasModel, true)) {
        return;
    }
    // By then the dialog has its place in the stack, which the model is drawn just above.
    After(engine::NextFrame(), [this, &row] {
        // The row is held by reference until the next frame, so callers must pass one that
        // outlives the call, not a temporary.
        ShellUtils::SpawnShipOverUI(row.Model, GetNode().Add<RenderObjectOverUI>(), *ShipTransform, ShipScale, true);
    });
}

void PickBattleshipItem::OnItemClicked() {
    if (OnBattleshipSelectedCustomHandler) {
        OnBattleshipSelectedCustomHandler(m_shipDataIdx);
    } else {
        GameUI::Instance->ShowBattleshipInfo(m_shipDataIdx);
    }
}
