/*
 * Moves an object by its own movement script and by the pushes of the effect areas acting on it.
 * Tick first sums the pushes, then hands the sum to the script, or applies it directly if the
 * object is disabled, and last updates the object's sector for the new position. Saving and
 * checksums cover both the script and the list of effects.
 */
#include "Logic/level/movement/LogicMovementComponent.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/save/FlatBufferHelper.h"

LogicMovementComponent::LogicMovementComponent(LogicGameObject& owner, int32_t moveScriptType)
    : LogicComponent(owner), m_script(LogicMovementScript::CreateMovementScript(moveScriptType, owner)) {}

void LogicMovementComponent::Tick() {
    const LogicVector2 push = TickMovementEffects();
    // The script of a disabled object stands still for the tick, but the object can still be
    // pushed.
    if (m_owner.IsDisabled()) {
        m_owner.SetPosition(m_owner.GetPosition() + push);
    } else {
        m_script->Tick(push);
    }
    m_owner.UpdateSector();
}

LogicVector2 LogicMovementComponent::TickMovementEffects() {
    LogicVector2 push;
    for (MovementEffect& effect : MovementEffects) {
        // An effect of 3 ticks pushes three times and is dropped at the end of the third. If its
        // area is gone, it ends at once without a push.
        if (const LogicEffectArea* area = m_owner.GetLevel()->GetEffectAreaByObjectId(effect.EffectAreaId)) {
            push += area->CalculateEffectMoveVectorThisTick(m_owner);
            --effect.TicksRemaining;
        } else {
            effect.TicksRemaining = 0;
        }
    }
    std::erase_if(MovementEffects, [](const MovementEffect& effect) { return effect.TicksRemaining <= 0; });
    return push;
}

// An area has at most one entry: adding it again resets the time, even to a shorter one, and does
// not double the push.
void LogicMovementComponent::AddMovementEffect(int32_t eaObjectID, int32_t numTicks) {
    const auto existing = std::ranges::find(MovementEffects, eaObjectID, &MovementEffect::EffectAreaId);
    if (existing != MovementEffects.end()) {
        existing->TicksRemaining = numTicks;
    } else {
        MovementEffects.push_back({eaObjectID, numTicks});
    }
}

void LogicMovementComponent::CalculateChecksum(int32_t& h) const {
    m_script->CalculateChecksum(h);
    for (const MovementEffect& effect : MovementEffects) {
        h += effect.EffectAreaId + effect.TicksRemaining;
    }
}

void LogicMovementComponent::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    m_script->CalculateChecksumDebugInfo(h, m_owner.ObjectID);
    for (size_t i = 0; i < MovementEffects.size(); ++i) {
        const std::string prefix = fmt::format("lmc_{}_{}", i, m_owner.ObjectID);
        h.addParam(prefix + "_eaid", MovementEffects[i].EffectAreaId);
        h.addParam(prefix + "_trm", MovementEffects[i].TicksRemaining);
    }
}

flatbuffers::Offset<LogicMovementComponentSaveData> LogicMovementComponent::SaveToFB(
    flatbuffers::FlatBufferBuilder& fbb) const {
    const auto saveEffect = [&fbb](const MovementEffect& effect) {
        return CreateMovementEffectSaveData(fbb, effect.EffectAreaId, effect.TicksRemaining);
    };
    // Both vectors must be finished before the record's builder starts, as FlatBuffers does not
    // allow one to be built inside an open table.
    const auto effects = MovementEffects.empty() ? 0 : SaveAll(fbb, MovementEffects, saveEffect);

    BinaryWriter writer;
    m_script->SaveToBuffer(writer);
    const auto script = fbb.CreateVector(writer.Bytes());

    LogicMovementComponentSaveDataBuilder record(fbb);
    record.add_MovementEffects(effects);
    record.add_Script(script);
    return record.Finish();
}

void LogicMovementComponent::LoadFromFB(const LogicMovementComponentSaveData& record) {
    // The record has no field for the script's type, so the component must have been made with the
    // same moveScriptType as the saved one.
    const auto& script = Required(record.Script(), "Script");
    BinaryReader reader({script.data(), script.size()});
    m_script->LoadFromBuffer(reader);

    MovementEffects.clear();
    for (const MovementEffectSaveData& effect : Items(record.MovementEffects())) {
        MovementEffects.push_back({effect.EffectAreaId(), effect.TicksLeft()});
    }
}
