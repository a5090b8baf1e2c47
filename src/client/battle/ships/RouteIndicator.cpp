/*
 * Draws a move order as a line with either arrows or a progress bar on top. SetRoute stores the
 * ends and the optional ship and nav point, and UpdateHydroBar then chooses between arrows and bar
 * every frame.
 */
#include "client/battle/ships/RouteIndicator.h"

#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "client/battle/map/ClientNavPoint.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/view/ViewUtils.h"
#include "engine/math/Smoothing.h"
#include "engine/render/world/Line.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RouteIndicator, Line, ArrowLine, HydroReqLine);

void RouteIndicator::SetRoute(engine::Vec2 start, engine::Vec2 end, engine::Color color, ClientBattleship* ship,
                              ClientNavPoint* pendingNavpoint) {
    m_start = start;
    m_end = end;
    m_ship = ship;
    m_pendingNavpoint = pendingNavpoint;
    for (engine::Line* line : {Line.Get(), ArrowLine.Get()}) {
        line->SetEnabled(true);
        line->SetEnds(start, end);
        line->StartColor = color;
        line->EndColor = color;
    }
    HydroReqLine->SetEnabled(false);
    UpdateHydroBar();
}

// Call this after SetRoute, which stores the ends and switches the bar off. On a route without a
// ship and nav point the bar then stays, as UpdateHydroBar returns early.
void RouteIndicator::SetCustomTimerIndicator(float fill) {
    HydroReqLine->Color = engine::Color::White();
    ShowBar(fill);
}

void RouteIndicator::HideRoute() {
    Line->SetEnabled(false);
    ArrowLine->SetEnabled(false);
    HydroReqLine->SetEnabled(false);
    // Without this the next update could switch the arrows or the bar on again.
    m_ship = nullptr;
    m_pendingNavpoint = nullptr;
}

void RouteIndicator::UpdateHydroBar() {
    if (!m_ship || !m_pendingNavpoint || m_pendingNavpoint->MoveCost() <= 0) {
        return;
    }
    // The cost is scaled to fixed point to match the stored amount: a cost of 4 with 1 stored
    // gives 0.25. With nothing stored, or enough, the arrows are shown.
    const float stored = Ratio(m_ship->GetShip().GetStoredHydroFP(), m_pendingNavpoint->MoveCost() * LogicMath::kOneFP);
    if (stored > 0 && stored < 1) {
        ShowBar(stored);
    } else {
        HydroReqLine->SetEnabled(false);
        ArrowLine->SetEnabled(true);
    }
}

void RouteIndicator::ShowBar(float fill) {
    ArrowLine->SetEnabled(false);
    HydroReqLine->SetEnabled(true);
    HydroReqLine->SetEnds(m_start, engine::Lerp(m_start, m_end, fill));
}
