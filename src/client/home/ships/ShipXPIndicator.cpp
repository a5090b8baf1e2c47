/*
 * Turns an owned ship's experience into a bar's fill and a text such as "30/100".
 */
#include "client/home/ships/ShipXPIndicator.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/inventory/LogicShipManager.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ShipXPIndicator, ShipXPAmt, ShipXPFillbar);

void ShipXPIndicator::SetShip(const LogicOwnedShipInfo& entry) {
    const LogicBattleshipData& ship = Tables().GetShipByIndex(entry.ShipDataIdx);
    // Capped at the last level, so a ship at the top is measured against that level's own entry:
    // with 5 levels, level 4 gives min(5, 4) = 4.
    const int32_t nextLevel = std::min(entry.ShipUpgradeLevel + 1, ship.NumLevels() - 1);
    const int32_t goal = ship.UnlockXP.at(static_cast<size_t>(nextLevel));
    // Experience beyond the goal fills the bar and no more, while the text still shows the true
    // figures.
    ShipXPFillbar->FillAmount = engine::Clamp01(static_cast<float>(entry.ShipXP) / static_cast<float>(goal));
    ShipXPAmt->SetText(fmt::format("{}/{}", entry.ShipXP, goal));
}
