#pragma once

#include <cstdint>
#include <vector>

#include "Logic/level/combat/TargetRanking.h"
#include "Logic/level/objects/LogicComponent.h"
#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class LogicGameObject;
class LogicSector;
class LogicTurretValues;
class LogicWeaponData;

/// Chooses and holds the targets of one turret or weapon. A target is kept for as long as it stays valid; free slots
/// are filled with the nearest enemies in the owner's sector and the rings of sectors around it. The turret or weapon
/// ticks it, so it is not among its owner's components.
class LogicTargetingComponent final : public LogicComponent {
public:
    static constexpr int32_t kNoTarget = -1;

    explicit LogicTargetingComponent(LogicGameObject& owner);

    void InitFromWeapon(const LogicWeaponData& wp);
    void InitFromTurret(const LogicTurretValues& t, int32_t turretIndex);

    void Tick() override;

    /// The object in a slot; none when there is no such slot, it is empty or the object is gone.
    LogicGameObject* GetTarget(int32_t targetIndex) const;
    int32_t NumSlots() const { return static_cast<int32_t>(TargetIds.size()); }
    bool IsAlreadyTargeted(int32_t targetId) const;
    bool HasAnyTargetId() const;
    /// Empties the slots without telling the owner.
    void ClearAllTargets();
    void SetTargetID(int32_t targetIndex, int32_t objectId, int32_t max);
    /// A target that is still valid is never given up on request.
    bool ForceTargetRepick(const LogicGameObject&) const { return false; }

    bool IsValidTarget(const LogicGameObject& target, LogicVector2 myPos, int32_t attackDistSq,
                       int32_t& distSquaredForPrioritizingFire) const;
    static bool IsValidTarget_NoDistanceCheck(const LogicGameObject& target, bool targetStealth);
    void UpdateValidTargetsList(int32_t maxDistance, LogicVector2 myPos);
    void AddValidTargets(const LogicSector& mySector, LogicVector2 myPos, int32_t attackDistSq);

    void CalculateChecksum(int32_t& h) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const override;
    flatbuffers::Offset<LogicTargetingComponentSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& builder) const;
    /// Only the slots and the timeout are stored, so one of the two initialisers must have run before.
    void LoadFromFB(const LogicTargetingComponentSaveData& sd);

    /// One object id a slot. Empty until the first search.
    std::vector<int32_t> TargetIds;
    int32_t MaxTargets = 0;
    int32_t MaxFiringRange = 0;
    int32_t MinFiringRangeSq = 0;
    bool TargetStealth = false;
    int32_t TurretIndex = 0;
    /// Half the firing arc in whole degrees; 0 or less is all around.
    int32_t ArcAngle = 0;
    /// Covers structures as well as battleships.
    bool CanTargetBS = false;
    bool CanTargetFighters = false;
    /// Tells the weapons of one fighter apart in the checksum dump.
    int32_t ChecksumOffset = 0;
    /// What the last search found.
    TargetRanking ValidTargetsSortedByPriority;

private:
    bool AllSlotsHoldValidTargets(LogicVector2 myPos) const;
    bool IsWithinArc(LogicVector2 toTarget) const;
    int32_t ChooseTargetForSlot(int32_t slot) const;

    int32_t m_nextUpdateTicksTimeout = 0;
};
