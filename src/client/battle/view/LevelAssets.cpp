/*
 * Registers the fields of the asset set with the engine and gives access to the one set that the
 * running game uses.
 */
#include "client/battle/view/LevelAssets.h"

#include "client/shell/Main.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LevelAssets, BattleshipPrefab, FighterPrefab, NavPointPrefab, ProjectilePrefab, EffectAreaPrefab,
                 TurretPrefab, TurretVizPrefab, RoutePrefab, LevelWorldRoot, LevelClickHandler, LevelUIOverlay,
                 LevelCameraPrefab, CollapsePrefab, HexGridRendererPrefab, EffectPlacementGhost, HydroProduced,
                 BattleshipRespawnFx, InGameGlow, ShipDamageTintColor, ShipHealTintColor, OwnPlayerColor,
                 OtherPlayerColors, FriendlyTeamColor, EnemyTeamColor, FighterShadowMaterial);

// Main and its asset prefab must exist before the first call, because both are dereferenced
// directly.
const LevelAssets& LevelAssets::Current() {
    return *Main::Instance->LevelAssetsPrefab;
}
