/*
 * Shows a ghost on the screen and, once placed, lets it linger for three seconds before Update
 * hides it.
 */
#include "client/battle/hud/actions/PlacementGhost.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(PlacementGhost, Name, OnPlacementAnim);

namespace {

constexpr float kPlacementLingerSeconds = 3;

} // namespace

void PlacementGhost::ShowAt(engine::Vec2 screen) {
    // Stops a running countdown, which would otherwise hide the ghost in the middle of a new drag.
    CancelPlacementAnimation();
    SetActive(true);
    GetNode().SetWorldPosition(screen);
}

void PlacementGhost::PlayPlacementAnimation() {
    m_placementTimer = kPlacementLingerSeconds;
    if (OnPlacementAnim) {
        OnPlacementAnim->SetEnabled(true);
        OnPlacementAnim->Restart();
    }
}

void PlacementGhost::CancelPlacementAnimation() {
    m_placementTimer = 0;
    if (OnPlacementAnim && OnPlacementAnim->IsEnabled()) {
        // Its first frame is the ghost at rest.
        OnPlacementAnim->Seek(0);
        OnPlacementAnim->SetEnabled(false);
    }
    Name->Color = engine::Color::White();
}

void PlacementGhost::Update() {
    if (m_placementTimer <= 0) {
        return;
    }
    // Unscaled time keeps the wait the same when the game's time scale changes.
    m_placementTimer -= engine::Time::UnscaledDelta();
    if (m_placementTimer <= 0) {
        CancelPlacementAnimation();
        SetActive(false);
    }
}
