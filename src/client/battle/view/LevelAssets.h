#pragma once

#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// The templates and colours that a level's view is made of. templates/LevelAssets.xml fills it in.
class LevelAssets : public engine::Component {
public:
    /// Those of the running game.
    static const LevelAssets& Current();

    engine::Template BattleshipPrefab;
    engine::Template FighterPrefab;
    engine::Template NavPointPrefab;
    engine::Template ProjectilePrefab;
    engine::Template EffectAreaPrefab;
    engine::Template TurretPrefab;
    engine::Template TurretVizPrefab;
    engine::Template RoutePrefab;

    engine::Template LevelWorldRoot;
    engine::Template LevelClickHandler;
    engine::Template LevelUIOverlay;
    engine::Template LevelCameraPrefab;
    engine::Template CollapsePrefab;
    engine::Template HexGridRendererPrefab;

    engine::Template EffectPlacementGhost;
    engine::Template HydroProduced;
    engine::Template BattleshipRespawnFx;
    engine::Template InGameGlow;

    engine::Color ShipDamageTintColor{1, 0, 0, 1};
    engine::Color ShipHealTintColor{0, 1, 0, 1};
    engine::Color OwnPlayerColor;
    /// Handed out in turn in a match without teams.
    std::vector<engine::Color> OtherPlayerColors;
    engine::Color FriendlyTeamColor;
    engine::Color EnemyTeamColor;
    /// What the outline of a ship is filled with to make its shadow.
    engine::Color FighterShadowMaterial;
};
