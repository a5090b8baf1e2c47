/*
 * Keeps the state of the storage tab between rebuilds: the sorting mode and the selected card,
 * which is either a turret or a boost. The cards themselves belong to the two containers and are
 * replaced on every UpdateFromLocalPlayer, which also drops the selection.
 */
#pragma once

#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

class BoostInventoryItem;
class StorageCard;
class TurretInventoryItem;

/// The research page's tab with the stored turrets and boosts. The page has it fill itself.
class TurretInventoryTab : public engine::Component {
public:
    // Turret cards report their taps through this handle.
    static inline engine::Handle<TurretInventoryTab> Instance;

    engine::Handle<engine::Node> TurretContainer;
    engine::Handle<engine::Node> BoostContainer;
    engine::Template TurretItemPrefab;
    engine::Template BoostItemPrefab;
    engine::Handle<engine::Text> SortButtonText;
    engine::Handle<engine::Node> SortDir;
    engine::Handle<engine::Node> TurretsHeader;
    engine::Handle<engine::Node> TurretSortButton;
    engine::Handle<engine::Node> TurretsLockedMessage;
    engine::Handle<engine::Node> NoTurretsInStorageMessage;
    engine::Handle<engine::Node> BoostsHeader;
    engine::Handle<engine::Node> NoBoostsInStorageMessage;

    void UpdateFromLocalPlayer();
    void OnSortButtonClicked();

    /// A tap on the selected card deselects it.
    void OnTurretSelected(TurretInventoryItem& item);
    void OnBoostSelected(BoostInventoryItem& item);
    // Unlike a tap, the three Clear methods do not notify the page.
    void ClearSelection();
    void ClearSelectedTurret();
    void ClearSelectedBoost();

protected:
    void OnCreated() override { Instance = this; }

private:
    void ListTurrets();
    void ListBoosts();
    void ShowHeadersAndMessages();
    void KeepInView(StorageCard& card) const;
    // The first argument is the handle for the tapped card's kind, m_selectedTurret or
    // m_selectedBoost.
    void ToggleSelection(engine::Handle<StorageCard>& selected, StorageCard& tapped);

    // An index into kTurretSortModes. A new tab starts at 0, by name ascending.
    size_t m_sortingMode = 0;
    engine::Handle<StorageCard> m_selectedTurret;
    engine::Handle<StorageCard> m_selectedBoost;
};
