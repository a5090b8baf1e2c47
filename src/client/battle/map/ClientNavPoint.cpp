/*
 * Draws a nav point with its relic and the price of moving there. UpdateMovementVisibility works
 * out the cost first, then picks the sprite for affordable or not, and last shows the cost in one
 * of several strengths or hides it. MoveCost returns the value from that call.
 */
#include "client/battle/map/ClientNavPoint.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/math/LogicMath.h"
#include "client/battle/effects/CameraFollowers.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/shell/Shortcuts.h"
#include "engine/render/world/Label.h"
#include "engine/render/world/Particles.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ClientNavPoint, RelicIcon, Regular, MoveDisabled, CostDisplay, HydroIcon, SelectionScaler, Glow);

namespace {

constexpr float kAffordableAlpha = 0.75f;
constexpr float kUnaffordableAlpha = 0.25f;

/// A ship that is under way would set off from where it is going.
int32_t CostToTravel(const LogicBattleship& ship, LogicVector2 destination) {
    const LogicMovementScriptBattleship& script = ship.GetMoveScript();
    const LogicVector2 start = script.IsMovingToNewDestination() ? script.GetMoveTarget() : ship.GetPosition();
    return Tables().Globals.GetHydrogenCostToTravelDistance((destination - start).GetAnyLength(),
                                                            ship.GetBattleshipData()->HydroUsePct);
}

} // namespace

engine::Handle<ClientNavPoint> ClientNavPoint::Of(const LogicNavPoint& navPoint) {
    // Also empty when the listener is some other kind of view.
    return dynamic_cast<ClientNavPoint*>(navPoint.Listener);
}

void ClientNavPoint::SetLogicGameObject(LogicGameObject& object) {
    ClientObject::SetLogicGameObject(object);
    // The cast to a reference throws for any object that is not a nav point, so m_navPoint is not
    // null afterwards. RefreshRelic needs it set.
    m_navPoint = &dynamic_cast<LogicNavPoint&>(object);
    RefreshRelic();
}

void ClientNavPoint::OnStarted() {
    // Matches the scaler to the label's initial state; from then on ShowCost and HideCost switch
    // the two together.
    SelectionScaler->Disable = !CostDisplay->IsActive();
}

void ClientNavPoint::RefreshRelic() {
    RelicIcon->SetActive(m_navPoint->HasRelic);
}

void ClientNavPoint::GetBoundsGrowFactors(float& min, float& max) const {
    min = 0.5f;
    max = 2;
}

void ClientNavPoint::UpdateMovementVisibility(bool showCost, const ClientBattleship* ship) {
    m_moveCost = ship ? CostToTravel(ship->GetShip(), m_navPoint->GetPosition()) : 0;
    // The cost is in whole units while stored and maximum hydrogen are fixed point, so it is
    // scaled up before either comparison.
    const int32_t costFP = m_moveCost * LogicMath::kOneFP;
    const bool affordable = ship && ship->GetShip().GetStoredHydroFP() >= costFP;
    // The sprites change even when no cost is to be shown, and a null ship counts as unable to
    // pay.
    ShowAffordable(affordable);
    // A "0" over the own hull would offer a move that cannot be made.
    showCost = showCost && !(ship && LogicCommandMoveBattleship::IsTooNearToMoveTo(ship->GetShip(), *m_navPoint));
    if (showCost && affordable) {
        // The point under the finger is drawn at full strength, the other affordable ones at 0.75.
        ShowCost(CurrentHover == this ? 1 : kAffordableAlpha);
    } else if (showCost && ship && m_navPoint->GetLevel()->MaxHydroFp() >= costFP) {
        ShowCost(kUnaffordableAlpha);
    } else {
        HideCost();
    }
}

void ClientNavPoint::ShowAffordable(bool affordable) {
    Regular->SetActive(affordable);
    MoveDisabled->SetActive(!affordable);
}

void ClientNavPoint::ShowCost(float alpha) {
    CostDisplay->SetActive(true);
    // Prints the stored cost, so m_moveCost has to be up to date before this is called.
    CostDisplay->Text = std::to_string(m_moveCost);
    CostDisplay->Color.a = alpha;
    HydroIcon->SetActive(true);
    HydroIcon->Color.a = alpha;
    SelectionScaler->Disable = false;
}

void ClientNavPoint::HideCost() {
    CostDisplay->SetActive(false);
    HydroIcon->SetActive(false);
    SelectionScaler->Disable = true;
}

void ClientNavPoint::GlowInstantly(bool on) {
    if (on) {
        // The glow brings up the regular sprite even if the move is unaffordable. Switching the
        // glow off leaves the sprite as it is until the next UpdateMovementVisibility.
        Regular->SetActive(true);
        Glow->Play();
    } else {
        Glow->Clear();
        Glow->Stop();
    }
}
