/*
 * Flies the camera from the middle of the enemy ships to the local player's ship while the match
 * is announced. The length, zooms and end points are worked out once, and each update then turns
 * the elapsed unscaled time into a place on the way. GameCamera skips its own movement as long as
 * it holds this component, so the two never compete for the view.
 */
#include "client/battle/camera/CameraAnimation.h"

#include "Logic/data/simulation/LogicLevelData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicTime.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/loading/Intro.h"
#include "engine/math/Smoothing.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(CameraAnimation);

void CameraAnimation::InitializeAnimation(GameCamera& camera, const ClientLevel& level, LevelUI& levelUI) {
    const LogicLevel& logic = *level.GetLogicLevel();
    const LogicLevelData& data = logic.GetLevelData();
    // Joining late shortens the flight but not the way: with 60 of 100 intro ticks gone, the whole
    // path is flown in the time of 40.
    const int32_t millisecondsLeft = LogicTime::MillisecondsPerTick * (data.IntroCamAnimTimeTicks - logic.CurrentTick);
    // Leaving before the camera handle is set makes a later Update do nothing, and it keeps
    // AnimateTime above zero for the division there.
    if (millisecondsLeft < 1) {
        SetEnabled(false);
        RemoveFromNode();
        return;
    }
    m_gameCamera = camera;
    m_levelUI = levelUI;
    AnimateTime = Ratio(millisecondsLeft, 1000);
    const std::vector<int32_t>& zooms = Main::IsInLandscapeView() ? data.IntroCamZoomsLS : data.IntroCamZoomsPT;
    m_startZoom = Ratio(zooms.at(0), 100);
    m_endZoom = Ratio(zooms.at(1), 100);
    CalculatePositions(logic, Ratio(data.IntroCamStartPosModify, 100), Ratio(data.IntroCamEndPosModify, 100));
    // Takes the starting view at once, since Update does not move the camera while the Intro is
    // up.
    PlaceCamera(0);
    levelUI.ShowAnnouncement();
}

// The modifiers scale the points about the world's origin: enemies at (10, 20) and (30, 0) average
// to (20, 10), and a start modifier of 0.5 makes that (10, 5). Without an own ship the flight ends
// at the origin.
void CameraAnimation::CalculatePositions(const LogicLevel& level, float startModifier, float endModifier) {
    const LogicBattleship* ownShip = HasLocalPlayer() ? level.GetShipForPlayer(LocalPlayer().Id()) : nullptr;
    const int32_t ownTeam = ownShip ? ownShip->TeamID : 0;
    engine::Vec2 sum{0};
    int32_t enemies = 0;
    level.IterateThroughAllBattleships([&](const LogicBattleship& ship) {
        // Without teams, every ship but the player's own counts as an enemy.
        if (&ship != ownShip && (!level.TeamBased || ship.TeamID != ownTeam)) {
            sum += ToWorld(ship.GetPosition());
            ++enemies;
        }
    });
    m_startPos = sum * Ratio(1, enemies) * startModifier;
    m_endPos = ownShip ? ToWorld(ownShip->GetPosition()) * endModifier : engine::Vec2(0);
}

void CameraAnimation::Update() {
    if (!m_gameCamera || Intro::Instance) {
        return;
    }
    m_timer += engine::Time::UnscaledDelta();
    PlaceCamera(engine::SmoothStep(0, 1, m_timer / AnimateTime));
    if (m_timer >= AnimateTime) {
        if (m_levelUI) {
            m_levelUI->HideAnnouncement();
        }
        // This only starts a timed move; GameCamera carries it out once this component is gone.
        m_gameCamera->BringOwnShipIntoView();
        RemoveFromNode();
    }
}

// At progress 0.75 the point has covered three quarters of the way but the zoom only half of its
// change, so 0.5 to 0.42 stands at 0.46.
void CameraAnimation::PlaceCamera(float progress) {
    // The zoom changes only in the second half of the way.
    m_gameCamera->SetZoomDirect(engine::Lerp(m_startZoom, m_endZoom, progress * 2 - 1));
    m_gameCamera->SetLookAtPoint(engine::Lerp(m_startPos, m_endPos, progress), false);
    m_gameCamera->RefreshPosition();
}
