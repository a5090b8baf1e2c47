#pragma once

#include <vector>

#include "engine/math/Geometry.h"

class LogicHexGridMap;

/// Where the map stands when a view takes in the whole of it and no more: the largest copy of its sectors' bounds that
/// fits the window, across the window's middle, with nothing of the HUD over it.
struct MapFrame {
    /// The sectors' bounds, in world units.
    engine::Rect Map;
    /// Where they stand, in pixels from the lower left corner of the screen. Empty when nothing fits.
    engine::Rect Screen;
    /// The room that they stand in: the window's width, and the height between the HUD's strips.
    engine::Rect Room;
    /// How far beyond the sectors a closer view may go, in world units, so that a ship on an outermost nav point can
    /// be brought clear of the HUD with its figures.
    float Beyond = 0;

    /// `room` is where the map may stand, `covered` what the HUD keeps for itself. `margin` pixels are kept clear
    /// around the map.
    static MapFrame Fit(const engine::Rect& map, const engine::Rect& room, const std::vector<engine::Rect>& covered,
                        float margin);
    bool IsEmpty() const { return Screen.width <= 0 || Map.width <= 0; }
    float PixelsPerUnit() const { return Screen.width / Map.width; }
};

/// The bounds of every sector's outline, in world units; empty without sectors.
engine::Rect SectorBounds(const LogicHexGridMap& map);
