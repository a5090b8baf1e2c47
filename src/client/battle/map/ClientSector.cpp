/*
 * Draws one hexagonal sector with its outline, capture rings and the marks for module use and
 * respawns. OnCreated builds a hexagon of size 1, and SetSector then places and scales it and
 * registers this view as the sector's listener. From then on Update copies the capture state into
 * the rings every frame, while the other marks change only when their methods are called. Remove
 * undoes the registration before the node goes.
 */
#include "client/battle/map/ClientSector.h"

#include <limits>

#include "Logic/level/map/LogicHexGridMap.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/ShellUtils.h"
#include "engine/render/world/Line.h"
#include "engine/render/world/Particles.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/animation/Animator.h"

ENGINE_COMPONENT(ClientSector, OutlineRenderer, CenterSectorIndicator, CapturableIndicators, MyTeamCaptureFillRenderer,
                 EnemyTeamCaptureFillRenderer, FullyCaptured_Friendly, FullyCaptured_Enemy, ModuleAllowedIndicator,
                 ModuleNotAllowedIndicator, ModuleMaybeAllowedIndicator, Highlight, PlacementAllowedRenderer,
                 PlacementAllowedAnimation, RespawnIndicator, RespawnWarning, SpawnSectorDamage);

namespace {
constexpr float kSectorDepth = 900;
constexpr int kCorners = 6;
/// A map of no more sectors than this has no centre worth marking.
constexpr size_t kSectorsOfSmallMap = 3;
} // namespace

engine::Handle<ClientSector> ClientSector::Of(const LogicSector* sector) {
    // Null for a null sector, and also when its listener is not a ClientSector.
    return sector ? dynamic_cast<ClientSector*>(sector->Listener) : nullptr;
}

engine::Vec2 ClientSector::GetHexCellCorner(engine::Vec2 center, float size, int i) {
    // Corners are 60 degrees apart, starting on the x axis: with size 1 and centre 0, corner 0 is
    // (1, 0) and corner 1 is about (0.5, 0.87).
    return center + engine::Rotate({size, 0}, 360.0f / kCorners * static_cast<float>(i));
}

void ClientSector::OnCreated() {
    PlacementAllowedAnimation->SetEnabled(false);
    // Remembered before anything tints the renderer, so that ClearModuleCanBeUsed can put it back.
    m_placementAllowedDefaultColor = PlacementAllowedRenderer->Color;
    OutlineRenderer->SortingLayer = engine::SortingLayer::HexOutlines;
    OutlineRenderer->Points.clear();
    for (int i = 0; i < kCorners; ++i) {
        OutlineRenderer->Points.push_back(GetHexCellCorner({0, 0}, 1, i));
    }
}

void ClientSector::SetSector(LogicSector& sector, const LogicHexGridMap& map) {
    m_cell = &sector;
    // This link lets Of find the view from the logic sector.
    sector.Listener = this;
    GetNode().SetLocalPosition(ShellUtils::logicVector2ToShellVector3(sector.GetCenterPosition(map), kSectorDepth));
    // The outline has edges of length 1, so scaling by the map's edge size in client units gives
    // the sector its true size.
    GetNode().SetScale(ShellUtils::LogicToClientWorldCoordinate(map.EdgeSize));
    for (const auto& indicator : CapturableIndicators) {
        // Only sectors that can be captured carry capture data, and Update leaves the rings of the
        // others alone.
        indicator->SetActive(sector.Capture.has_value());
    }
    // The sector at (0, 0) is the centre, marked only on maps of at least four sectors.
    CenterSectorIndicator->SetActive(sector.q == 0 && sector.r == 0 && map.Sectors.size() > kSectorsOfSmallMap);
    MyTeamCaptureFillRenderer->Color = LevelAssets::Current().FriendlyTeamColor;
    EnemyTeamCaptureFillRenderer->Color = LevelAssets::Current().EnemyTeamColor;
    // Both rings start empty, since Update does not touch them until the HUD exists.
    SetRingFill(MyTeamCaptureFillRenderer, 0);
    SetRingFill(EnemyTeamCaptureFillRenderer, 0);
}

void ClientSector::Remove() {
    // The listener is cleared only if it is still this view. If another view has taken the sector
    // over, its link must stay.
    if (m_cell && m_cell->Listener == this) {
        m_cell->Listener = nullptr;
    }
    SetActive(false);
    DestroyNode();
}

void ClientSector::Update() {
    if (!m_cell || !m_cell->Capture || !LevelUI::Instance) {
        return;
    }
    const LogicSectorCapture& capture = *m_cell->Capture;
    const float team0 = Ratio(capture.percentCaptureTeam0, LogicSectorCapture::kFullyCaptured);
    const float team1 = Ratio(capture.percentCaptureTeam1, LogicSectorCapture::kFullyCaptured);
    // The logic counts by team number but the rings by side, so the two values swap for a player
    // outside team 0. With team 0 at 0.3 and team 1 at 0.7, a player of team 1 sees 0.7 as their
    // own.
    const bool isTeam0 = LevelUI::Instance->GetLevel().LocalPlayerTeam == 0;
    const float own = isTeam0 ? team0 : team1;
    const float enemy = isTeam0 ? team1 : team0;
    SetRingFill(MyTeamCaptureFillRenderer, own);
    SetRingFill(EnemyTeamCaptureFillRenderer, enemy);
    // Set every frame, so the mark goes away again when the capture falls below full.
    FullyCaptured_Friendly->SetActive(own >= 1);
    FullyCaptured_Enemy->SetActive(enemy >= 1);
}

void ClientSector::ShowModuleCanBeUsed(ModuleUse state) {
    // At most one of the three indicators is on, as each is compared with the same state.
    ModuleAllowedIndicator->SetActive(state == ModuleUse::Allowed);
    ModuleNotAllowedIndicator->SetActive(state == ModuleUse::NotAllowed);
    ModuleMaybeAllowedIndicator->SetActive(state == ModuleUse::MaybeAllowed);
}

void ClientSector::ClearModuleCanBeUsed() {
    // The animator is stopped before the default colour goes back on, so that the flash does not
    // leave its tint behind.
    PlacementAllowedAnimation->SetEnabled(false);
    PlacementAllowedRenderer->Color = m_placementAllowedDefaultColor;
    ModuleAllowedIndicator->SetActive(false);
    ModuleNotAllowedIndicator->SetActive(false);
    ModuleMaybeAllowedIndicator->SetActive(false);
    SetHighlight(false);
}

void ClientSector::SetHighlight(bool on) {
    Highlight->SetActive(on);
}

void ClientSector::PlayPlacementAllowedFlash() {
    // The animator is disabled from OnCreated on, so it is enabled before the restart. Calling
    // this during a flash starts it over.
    PlacementAllowedAnimation->SetEnabled(true);
    PlacementAllowedAnimation->Restart();
}

void ClientSector::InitRespawnVisuals(engine::Color /*ownerColor*/) {
    SetShown(RespawnIndicator, true);
}

void ClientSector::SetRespawnWarningVisible(bool on) {
    SetShown(RespawnWarning, on);
}

void ClientSector::PlayRespawnDoneDamageAnimation() {
    // This effect may be left out of a sector, and then nothing plays.
    if (SpawnSectorDamage) {
        SpawnSectorDamage->SetActive(true);
        SpawnSectorDamage->Play();
    }
}

engine::Rect ClientSector::GetUnscaledBounds() const {
    // Corner 0 reaches furthest along x and corner 1 furthest along y, so these two values span
    // the whole hexagon.
    const engine::Vec2 extents{1, GetHexCellCorner({0, 0}, 1, 1).y};
    // The outline's world matrix brings in the scale from SetSector: an edge of 10 units gives a
    // box 20 wide and about 17.3 high, if nothing above the node scales it further.
    return OutlineRenderer->GetNode().WorldMatrix().Apply(engine::Rect::FromCorners(-extents, extents));
}
