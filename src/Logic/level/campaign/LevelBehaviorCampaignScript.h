#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class BinaryReader;
class BinaryWriter;
class ChecksumDebugger;
class LogicBattleship;
class LogicBattleshipData;
class LogicFighter;
class LogicLevel;
class LogicLevelParticipant;
class LogicModuleData;

/// Directs a tutorial level: it places ships, shows prompts, tells the HUD what to point at, and holds the level until
/// the player has done what was asked. It is part of the simulation, so every peer runs it alike. A module id is the
/// index of a row of the modules table.
class LevelBehaviorCampaignScript {
public:
    static constexpr int32_t kAllModuleButtons = -2;
    static constexpr int32_t kNoModuleButtons = -1;

    /// Empty for a number that names no script.
    static std::unique_ptr<LevelBehaviorCampaignScript> CreateFromScript(int32_t scriptIdx);

    virtual ~LevelBehaviorCampaignScript() = default;

    virtual void OnTick(LogicLevel& lvl) = 0;
    virtual uint8_t GetScriptType() const = 0;
    virtual void CalculateChecksumDebugInfo(ChecksumDebugger& h) const = 0;
    virtual void CalculateChecksum(int32_t& checksum) const = 0;
    virtual bool ShouldBePaused(const LogicLevel& lvl) const = 0;
    virtual int32_t GetCurrentStage() const = 0;

    /// The id of the one module whose button stays enabled, or one of the two constants above.
    virtual int32_t Client_GetVisibleModuleButtonsForCurrentStage(const LogicBattleship* myShip) const;

    virtual void OnModulePlaced(int32_t moduleId, LogicLevel& lvl) = 0;
    virtual void OnBattleshipMoved(LogicLevel& /*lvl*/) {}
    virtual void OnFighterDestroyed(const LogicFighter& /*f*/) {}
    virtual std::string GetCameraIntroAnimation() const { return {}; }
    virtual int32_t GetCameraIntroEndTick() const { return 0; }
    virtual bool GetSuggestedModulePlacement(LogicVector2& pos, int32_t& moduleId) const;
    virtual bool GetSuggestedMoveNavpointID(int32_t& navpointID, const LogicLevel& lvl) const;
    virtual void LoadFromBinary(BinaryReader& reader) = 0;
    virtual void SaveToBinary(BinaryWriter& writer) const = 0;

    flatbuffers::Offset<LevelBehaviorCampaignScriptSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LevelBehaviorCampaignScriptSaveData& record);

protected:
    /// A ship that is already under way. It is the participant's, with their modules, or else nobody's.
    static void PlaceBattleship(const LogicBattleshipData& data, LogicVector2 startPos, LogicVector2 endPos,
                                LogicLevel& lvl, LogicLevelParticipant* pp);
    /// The module's effect area as if the ship had placed it, at no cost.
    static void PlaceSimpleAOE(const LogicModuleData& mdData, LogicVector2 targetPos, LogicLevel& lvl,
                               const LogicBattleship& bs);
    /// The module's fighters, owned by nobody.
    static void PlaceSimpleFighterModule(const LogicModuleData& mdData, LogicVector2 targetPos, LogicLevel& lvl);
};
