/*
 * Declares a card that can be refilled in place, changing from locked to owned without losing its
 * model.
 */
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class LogicBattleshipData;
class LogicOwnedShipInfo;
class ShipXPIndicator;

/// The card of one battleship in the picker.
class PickBattleshipItem : public engine::Component {
public:
    engine::Handle<engine::Node> ShipTransform;
    float ShipScale = 0.5f;
    engine::Handle<engine::Text> BattleshipName;
    engine::Handle<engine::Node> InfluenceArea;
    engine::Handle<engine::Text> InfluenceAmount;
    engine::Handle<engine::Text> LevelText;
    engine::Handle<ShipXPIndicator> ShipXP;
    engine::Handle<engine::Node> UpgradeArea;
    engine::Handle<engine::Node> MaxLevelArea;

    // Receives the ship's row index on a tap; while empty, the details open instead.
    std::function<void(int)> OnBattleshipSelectedCustomHandler;

    void SetFromUnlocked(const LogicOwnedShipInfo& ship);
    void SetFromLocked(const LogicBattleshipData& row);
    void OnItemClicked();

private:
    void ShowShip(const LogicBattleshipData& row);

    // Written by ShowShip, so one of the setters must run before a tap means anything.
    int m_shipDataIdx = 0;
    // Set when the model is requested, not when it appears, so a second update within the same
    // frame does not request another.
    bool m_hasModel = false;
};
