#pragma once

#include "client/home/turrets/storage/StorageCard.h"

class FusionSlot;
class LogicOwnedTurretInfo;
class TurretQualityIndicator;

/// The card of a stored turret. In the storage tab a tap selects it, and in a picker a tap picks it.
class TurretInventoryItem : public StorageCard {
public:
    /// Takes the place of Name in a picker.
    engine::Handle<engine::Text> AlwaysVisibleName;
    engine::Handle<TurretQualityIndicator> QualityIndicator;
    /// A card may lack these two.
    engine::Handle<engine::Image> FusionFillbar;
    engine::Handle<engine::Text> FusionLevel;
    engine::Handle<engine::Node> TurretDamageContainer;

    void SetTurret(const LogicOwnedTurretInfo& stats, int indexInInventory);
    void SetFusionSlot(FusionSlot& slot);
    /// Makes a tap install the turret.
    void SetSingleClick();

    void OnItemClicked();
    void OnInfoClicked();
    void OnBindClicked();

private:
    void ShowPickerName();
    void InstallFromPicker();

    bool m_singleClick = false;
    engine::Handle<FusionSlot> m_fusionSlot;
};
