#pragma once

#include "client/home/turrets/OwnedTurrets.h"
#include "client/ui/popups/PopupBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class TurretQualityIndicator;

/// What one slot of a ship holds, with the ways to fill the slot, to empty it and to look closer.
class TurretInfoPopup : public PopupBase {
public:
    engine::Handle<engine::Image> TurretImage;
    engine::Handle<engine::Text> TurretName;
    engine::Handle<engine::Text> TurretType;
    engine::Handle<engine::Node> InfoButton;
    engine::Handle<engine::Node> ReplaceButton;
    engine::Handle<engine::Node> UnbindButton;
    engine::Handle<engine::Node> WeakTurretInfoArea;
    engine::Handle<engine::Text> WeakTurretInfoText;
    engine::Handle<engine::Node> TurretInfoArea;
    engine::Handle<engine::Node> TurretDamageContainer;
    engine::Handle<engine::Text> UnbindPrice;
    engine::Handle<TurretQualityIndicator> QualityIndicator;
    int ShipDataIdx = 0;
    int TurretSlotIdx = 0;

    /// Empty when the player has no such slot.
    static engine::Handle<TurretInfoPopup> Open(int shipDataIdx, int turretSlotIdx, engine::Node& anchor);

    void SetTurret(int shipDataIdx, int turretSlotIdx, const TurretRef& inf);
    void OnReplaceClicked();
    void OnUnbindClicked();
    void OnInfoClicked();

private:
    TurretRef m_turret;
};
