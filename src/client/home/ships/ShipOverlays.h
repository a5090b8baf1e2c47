#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Sound;
class Text;
} // namespace engine

class LogicBattleshipData;
class RenderObjectOverUI;
class ShipXPIndicator;

/// A full-screen notice about a battleship, which stays for a while or until it is tapped.
class ShipOverlay : public engine::Component {
public:
    engine::Handle<RenderObjectOverUI> BattleshipRenderer;
    engine::Handle<engine::Text> BattleshipName;
    const engine::Sound* Fanfare = nullptr;

    /// Also while it fades away.
    void OnOverlayClicked() { m_isTapped = true; }

protected:
    void Show(const LogicBattleshipData& bs, float lifetimeSec);
    void Update() override;

private:
    float m_lifetime = 0;
    bool m_isTapped = false;
};

/// Announces a battleship that has joined the player's fleet.
class BattleshipUnlockedOverlay : public ShipOverlay {
public:
    static inline engine::Handle<BattleshipUnlockedOverlay> Instance;

    static void CreateForShip(const LogicBattleshipData& bs, float lifetimeSec);
};

/// Announces the experience that one of the player's battleships has gained.
class ShipXPGainedOverlay : public ShipOverlay {
public:
    static inline engine::Handle<ShipXPGainedOverlay> Instance;

    engine::Handle<engine::Text> AmountGained;
    engine::Handle<ShipXPIndicator> XPIndicatorBar;

    /// Does nothing for a ship that the player does not own.
    static void CreateForShip(const LogicBattleshipData& bs, float lifetimeSec, int32_t xpAmount);
};
