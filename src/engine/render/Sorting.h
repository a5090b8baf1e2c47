#pragma once

#include <cstdint>

#include "engine/scene/FieldText.h"

namespace engine {

/// From the back to the front.
enum class SortingLayer : uint8_t {
    Default,
    LevelBackground,
    HexOutlines,
    Shadows,
    Battleships,
    FighterShadows,
    Fighters_0,
    Fighters_1,
    Fighters_2,
    Fighters_3,
    Fighters_4,
    Effects,
    UI,
};
ENGINE_ENUM(SortingLayer, Default, LevelBackground, HexOutlines, Shadows, Battleships, FighterShadows, Fighters_0,
            Fighters_1, Fighters_2, Fighters_3, Fighters_4, Effects, UI)

/// Things are drawn by rising layer, then rising order, then falling depth, and in tree order when all three agree.
struct SortKey {
    SortingLayer Layer = SortingLayer::Default;
    int32_t Order = 0;
    float Depth = 0;

    bool operator==(const SortKey&) const = default;
};

} // namespace engine
