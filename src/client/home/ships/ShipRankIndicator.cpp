/*
 * Turns an owned ship's entry into texts and a fill bar, and remembers the next goal for the
 * popup. SetShip must run before a click for the popup to name a goal.
 */
#include "client/home/ships/ShipRankIndicator.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/inventory/LogicShipManager.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ShipRankIndicator, ShipInfluenceAmts, ShipInfluenceFillbar, ShipRank, ShipLevel, PopupRoot,
                 OnButtonClicked);

void ShipRankIndicator::SetShip(const LogicOwnedShipInfo& entry) {
    const std::vector<int32_t>& ranks = Tables().m_lstShipRanks;
    const size_t last = ranks.size() - 1;
    // Ranks count from 0 and are held within the table: -1 becomes 0, and one past the end becomes
    // the last.
    const size_t rank = std::min(static_cast<size_t>(std::max(entry.ShipRank, 0)), last);

    // The bar spans two ranks: from the one below the ship's to the one above.
    const int32_t base = rank > 0 ? ranks.at(rank - 1) : 0;
    // With ranks at 0, 100, 250 and 500, a ship at rank 1 fills from 0 to 250, so an influence of
    // 125 is half. At the last rank the top is that rank's own value.
    const int32_t top = ranks.at(std::min(rank + 1, last));
    ShipInfluenceFillbar->FillAmount =
        engine::InverseLerp(static_cast<float>(base), static_cast<float>(top), static_cast<float>(entry.ShipInfluence));
    for (const auto& text : ShipInfluenceAmts) {
        text->SetText(fmt::format("{} / {}", entry.ShipInfluence, top));
    }
    ShipRank->SetText(std::to_string(rank + 1));
    ShipLevel->SetText(std::to_string(entry.ShipUpgradeLevel + 1));
    // A 0 tells OnButtonClicked to leave the goal out.
    m_reachGoal = rank < last ? top : 0;
}

void ShipRankIndicator::OnButtonClicked() {
    std::string text = Loc("TID_SHIP_RANK_POPUP_TEXT");
    if (m_reachGoal > 0) {
        text += "\n\n" + Loc("TID_SHIP_RANK_POPUP_GOAL", m_reachGoal, Tables().Globals.RPPerShipRank);
    }
    m_popup.Toggle(text, *PopupRoot);
}
