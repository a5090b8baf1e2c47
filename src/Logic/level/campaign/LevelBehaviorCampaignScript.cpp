/*
 * Gives campaign scripts their common ground: creating a script by its number, saving and loading
 * its state, default answers for the view, and helpers that put ships, effect areas and fighters
 * into the level. A derived script supplies the state as bytes, which are wrapped here in a
 * FlatBuffers record. Ships placed by a script enter already under way, and only those given a
 * participant receive an owner, modules and hydrogen.
 */
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/LevelBehaviorScriptT1.h"
#include "Logic/level/campaign/LevelBehaviorScriptT2.h"
#include "Logic/level/campaign/LevelBehaviorScriptT3.h"
#include "Logic/level/objects/FighterLaunch.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

void StartCruising(LogicBattleship& ship, LogicVector2 startPos, LogicVector2 endPos) {
    LogicMovementScriptBattleship& script = ship.GetMoveScript();
    ship.SetPosition(startPos);
    // Turning the ship to its course beforehand means that the move starts without a swing. If
    // start and end coincide there is no direction, and the heading stays as it was.
    if (LogicVector2 direction = endPos - startPos; direction.Normalize()) {
        script.SetHeadingAngleFP(direction.ToGameAngleFP());
    }
    script.RotateTowardsThenStartMoving(endPos);
    // The ship appears at half its top speed instead of starting from rest. This follows the start
    // of the move, so that the move is already set up when the speed is given.
    script.SetForwardSpeed(ship.GetBattleshipData()->MaxForwardSpeed / 2);
    // The bounds depend on position and heading, so they are refreshed after both are set.
    ship.UpdateBounds(startPos, script.HeadingAngleFP());
}

void EquipInstalledModules(LogicBattleship& ship, const LogicLevelParticipant& participant) {
    const auto& installed = participant.InstalledModulesPerSlot;
    // The shorter of the two lists rules: with six installed entries and four slots, only the
    // first four are read. A negative entry is an empty slot.
    const int32_t slotCount = std::min(static_cast<int32_t>(installed.size()), ship.GetBattleshipData()->ModuleSlots);
    for (int32_t slot = 0; slot < slotCount; ++slot) {
        if (installed[slot] >= 0) {
            ship.EquipModule(LogicDataTables::Instance->m_lstModuleData[installed[slot]], 0);
        }
    }
}

} // namespace

// An unknown number gives null, which callers must handle.
std::unique_ptr<LevelBehaviorCampaignScript> LevelBehaviorCampaignScript::CreateFromScript(int32_t scriptIdx) {
    switch (scriptIdx) {
        case LevelBehaviorScriptT1::kScriptType: return std::make_unique<LevelBehaviorScriptT1>();
        case LevelBehaviorScriptT2::kScriptType: return std::make_unique<LevelBehaviorScriptT2>();
        case LevelBehaviorScriptT3::kScriptType: return std::make_unique<LevelBehaviorScriptT3>();
        default: return nullptr;
    }
}

int32_t LevelBehaviorCampaignScript::Client_GetVisibleModuleButtonsForCurrentStage(const LogicBattleship*) const {
    return kAllModuleButtons;
}

bool LevelBehaviorCampaignScript::GetSuggestedModulePlacement(LogicVector2& pos, int32_t& moduleId) const {
    // The outputs are filled even though the answer is no, so a caller never reads a leftover
    // value.
    pos = LogicVector2::Zero;
    moduleId = -1;
    return false;
}

bool LevelBehaviorCampaignScript::GetSuggestedMoveNavpointID(int32_t& navpointID, const LogicLevel&) const {
    navpointID = LogicGameObject::kNoObjectId;
    return false;
}

flatbuffers::Offset<LevelBehaviorCampaignScriptSaveData> LevelBehaviorCampaignScript::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    BinaryWriter writer;
    SaveToBinary(writer);
    // FlatBuffers does not allow a vector to be created while a table is being built, so the bytes
    // must be finished before the record's builder exists.
    const auto state = fbb.CreateVector(writer.Bytes());
    LevelBehaviorCampaignScriptSaveDataBuilder record(fbb);
    record.add_ScriptType(GetScriptType());
    record.add_SaveData(state);
    return record.Finish();
}

// The type is not checked here: the object must already be of the class that wrote the bytes, and
// its LoadFromBinary must read them in the order in which SaveToBinary wrote them.
void LevelBehaviorCampaignScript::LoadFromFB(const LevelBehaviorCampaignScriptSaveData& record) {
    const auto& state = Required(record.SaveData(), "SaveData");
    BinaryReader reader({state.data(), state.size()});
    LoadFromBinary(reader);
}

// Without a participant the ship belongs to nobody: its owner is 0, and it gets default turrets
// but no installed modules and no starting hydrogen.
void LevelBehaviorCampaignScript::PlaceBattleship(const LogicBattleshipData& data, LogicVector2 startPos,
                                                  LogicVector2 endPos, LogicLevel& lvl, LogicLevelParticipant* pp) {
    const auto ship = std::make_shared<LogicBattleship>(&data, true, 0, 0);
    ship->OwnerPlayerId = pp ? pp->PlayerID() : 0;
    StartCruising(*ship, startPos, endPos);
    ship->EquipDefaultTurrets();
    if (pp) {
        EquipInstalledModules(*ship, *pp);
        // Stored hydrogen is kept in fixed point, so the level's whole units are scaled up.
        ship->SetStoredHydroFP(lvl.GetLevelData().InitialHydro * LogicMath::kOneFP);
    }
    lvl.AddObjectToScene(ship);
    if (pp) {
        // The id is read once the ship has joined the scene, and it links the participant to this
        // ship.
        pp->ShipInLevelObjectID = ship->ObjectID;
    }
}

void LevelBehaviorCampaignScript::PlaceSimpleAOE(const LogicModuleData& mdData, LogicVector2 targetPos, LogicLevel& lvl,
                                                 const LogicBattleship& bs) {
    // A module without an effect area places nothing, and the caller is not told. The same holds
    // below for a module without a fighter.
    if (mdData.EffectArea) {
        const int32_t distance = (targetPos - bs.GetPosition()).GetAnyLength();
        lvl.AddObjectToScene(LogicEffectArea::CreateForShip(*mdData.EffectArea, bs, 0, targetPos, distance));
    }
}

void LevelBehaviorCampaignScript::PlaceSimpleFighterModule(const LogicModuleData& mdData, LogicVector2 targetPos,
                                                           LogicLevel& lvl) {
    if (mdData.FighterToSpawn) {
        FighterLaunch(mdData, lvl).LaunchFormation(targetPos);
    }
}
