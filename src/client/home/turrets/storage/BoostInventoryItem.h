/*
 * Adds a boost and its tap handlers to the common storage card.
 */
#pragma once

#include "Logic/player/inventory/LogicTurretBoost.h"
#include "client/home/turrets/storage/StorageCard.h"

/// The card of a stored boost.
class BoostInventoryItem : public StorageCard {
public:
    void SetTurretBoost(const LogicTurretBoost& boost, int indexInInventory);

    void OnItemClicked();
    void OnInfoClicked();
    void OnApplyBoostClicked();

private:
    // Needed for the info dialog; applying uses the index alone.
    LogicTurretBoost m_boost;
};
