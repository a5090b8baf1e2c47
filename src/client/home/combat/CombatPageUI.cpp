/*
 * Waits one frame, then moves and sizes its node to cover the screen.
 */
#include "client/home/combat/CombatPageUI.h"

#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CombatPageUI);

void CombatPageUI::OnCreated() {
    // The parent has its place only after the first layout.
    After(engine::NextFrame(), [this] { CoverScreen(); });
}

void CombatPageUI::CoverScreen() {
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect parent = GetNode().Parent()->WorldRect();
    // World y grows upwards, so the top edge is Max.y. A parent with its left edge at 200 and its
    // top at 1000 on a screen 1080 high gives (-200, 80).
    const engine::Vec2 pixelsToScreenCorner{-parent.Min().x, screen.y - parent.Max().y};
    const engine::Vec2 pixelsPerUnit{GameUI::GetUIXCoordinateConvertFactor(), GameUI::GetUIYCoordinateConvertFactor()};
    GetNode().SetAnchoredPosition(pixelsToScreenCorner / pixelsPerUnit);
    GetNode().SetSize(screen / screen.y * static_cast<float>(GameUI::UIReferenceHeight));
}
