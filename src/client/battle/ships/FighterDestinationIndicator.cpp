/*
 * Colours a line and its end marker, and moves both when Refresh is given new ends.
 */
#include "client/battle/ships/FighterDestinationIndicator.h"

#include "engine/render/world/Line.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(FighterDestinationIndicator, Line, Destination);

void FighterDestinationIndicator::SetColor(engine::Color color) {
    constexpr float kLineAlpha = 0.25f;
    // Only the line is made faint; the marker below keeps the alpha it is given.
    Line->StartColor = color.WithAlpha(kLineAlpha);
    Line->EndColor = Line->StartColor;
    Destination->Color = color;
}

void FighterDestinationIndicator::Refresh(engine::Vec2 start, engine::Vec2 end) {
    Line->SetEnds(start, end);
    Destination->GetNode().SetWorldPosition(end);
}
