/*
 * Declares, without defining them, the builder, the offset template and the record types that save
 * and load signatures mention. A header that includes this can use them in pointers, references
 * and the parameter or return types of functions it only declares. Calling such a function with an
 * offset by value, reading a field or holding a record as a member needs the full definitions.
 */
#pragma once

// Enough to declare LoadFromFB and SaveToFB in a header. Their definitions include Logic/save/FlatBufferHelper.h,
// which brings in the generated code.

namespace flatbuffers {
// This has to agree with the library's own declaration: if the name were an alias there, the two
// would clash as soon as one source file included both.
class FlatBufferBuilder;
template <typename T>
struct Offset;
} // namespace flatbuffers

// These names must match the generated types exactly, global namespace included. A stale name
// still compiles here and fails only where some code needs the type complete.
struct BattleshipStartPosSaveData;
struct CampaignLevelStatusSaveData;
struct LevelBehaviorBossFightSaveData;
struct LevelBehaviorCampaignScriptSaveData;
struct LogicAllianceHeaderSaveData;
struct LogicAllianceMemberSaveData;
struct LogicAllianceSaveData;
struct LogicBadgeSaveData;
struct LogicBattleshipSaveData;
struct LogicBehaviorAssaultSaveData;
struct LogicBehaviorCollapseSaveData;
struct LogicBehaviorRespawnSaveData;
struct LogicBehaviorSectorCaptureSaveData;
struct LogicBehaviorSiegeSaveData;
struct LogicBehaviorSinglePlayerCampaignMapSaveData;
struct LogicBehaviorSurvivalSaveData;
struct LogicCampaignManagerSaveData;
struct LogicEffectAreaSaveData;
struct LogicFighterSaveData;
struct LogicGameEventManagerSaveData;
struct LogicGameEventSaveData;
struct LogicGameObjectSaveData;
struct LogicHexGridMapSaveData;
struct LogicHumanPlayerSaveData;
struct LogicHumanPlayerServerFieldsSaveData;
struct LogicLevelParticipantSaveData;
struct LogicLevelSaveData;
struct LogicMatchResultSaveData;
struct LogicModuleSaveData;
struct LogicModuleStatusSaveData;
struct LogicMovementComponentSaveData;
struct LogicNavPointSaveData;
struct LogicObjectiveManagerSaveData;
struct LogicObjectiveSaveData;
struct LogicOwnedShipInfoSaveData;
struct LogicOwnedTurretInfoSaveData;
struct LogicPlayerInfoSaveData;
struct LogicProjectileSaveData;
struct LogicRewardSaveData;
struct LogicSectorCaptureSaveData;
struct LogicSectorSaveData;
struct LogicShipAIHandlerSaveData;
struct LogicShipBaseSaveData;
struct LogicShipManagerSaveData;
struct LogicShopManagerSaveData;
struct LogicShopOfferSaveData;
struct LogicSpawnerCycleSaveData;
struct LogicSpawnerSaveData;
struct LogicTargetingComponentSaveData;
struct LogicTechManagerSaveData;
struct LogicTriangleBoundsSaveData;
struct LogicTurretBoostSaveData;
struct LogicTurretManagerSaveData;
struct LogicTurretSaveData;
struct LogicTurretValuesSaveData;
struct LogicWeaponSaveData;
struct MovementEffectSaveData;
struct OBBSaveData;
struct PenetrationSaveData;
// The global Vec2 is a different type from engine::Vec2, which the client code uses for world and
// screen positions.
struct Vec2;
