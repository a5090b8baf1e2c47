#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Logic/level/movement/LogicMovementScript.h"
#include "Logic/level/objects/LogicComponent.h"
#include "Logic/save/SaveRecordsFwd.h"

/// Moves its owner once a tick: by its script, and by the pull of the effect areas that hold it.
class LogicMovementComponent final : public LogicComponent {
public:
    struct MovementEffect {
        int32_t EffectAreaId = -1;
        int32_t TicksRemaining = 0;
    };

    LogicMovementComponent(LogicGameObject& owner, int32_t moveScriptType);

    void Tick() override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const override;
    void CalculateChecksum(int32_t& h) const override;

    LogicMovementScript& GetScript() { return *m_script; }
    const LogicMovementScript& GetScript() const { return *m_script; }

    int32_t HeadingAngleFP() const { return m_script->HeadingAngleFP(); }
    void SetHeadingAngleFP(int32_t angleFP) { m_script->SetHeadingAngleFP(angleFP); }
    int32_t GetCachedAngleToFirstTarget(int32_t targetID) const { return m_script->GetCachedAngleToTarget(targetID); }

    /// Lets an effect area pull the owner for some ticks, or restarts the pull that it already has.
    void AddMovementEffect(int32_t eaObjectID, int32_t numTicks);

    flatbuffers::Offset<LogicMovementComponentSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicMovementComponentSaveData& record);

    std::vector<MovementEffect> MovementEffects;

private:
    LogicVector2 TickMovementEffects();

    std::unique_ptr<LogicMovementScript> m_script;
};
