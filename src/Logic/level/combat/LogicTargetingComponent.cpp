/*
 * Picks and holds the targets of one weapon or turret. An Init method copies the limits from the
 * data; Tick then keeps the held targets while all of them remain valid, and otherwise ranks the
 * candidates from nearby sectors and fills the slots again. Slots store object ids, not pointers,
 * and GetTarget looks them up in the level at each use. Saves hold just the ids and the search
 * delay, so the limits have to come from an Init method again.
 */
#include "Logic/level/combat/LogicTargetingComponent.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/combat/LogicTurretValues.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/FlatBufferHelper.h"

LogicTargetingComponent::LogicTargetingComponent(LogicGameObject& owner) : LogicComponent(owner) {}

void LogicTargetingComponent::InitFromWeapon(const LogicWeaponData& wp) {
    MaxTargets = wp.MaxTargets;
    MaxFiringRange = wp.FiringRange;
    TargetStealth = wp.TargetStealth;
    CanTargetBS = wp.CanTargetBS;
    CanTargetFighters = wp.CanTargetFighters;
    ChecksumOffset = wp.DataIndex();
}

void LogicTargetingComponent::InitFromTurret(const LogicTurretValues& t, int32_t turretIndex) {
    MaxTargets = 1;
    MaxFiringRange = t.MaxFiringRange;
    // Squared once here, because IsValidTarget compares squared distances.
    MinFiringRangeSq = t.MinFiringRange * t.MinFiringRange;
    TargetStealth = true;
    CanTargetBS = true;
    CanTargetFighters = true;
    TurretIndex = turretIndex;
    // Half the arc lies on either side of the centre line: an arc of 120 allows 60 each way. An
    // arc of 0 stays 0, which IsWithinArc takes as no limit.
    ArcAngle = t.FiringArc / 2;
}

void LogicTargetingComponent::Tick() {
    if (m_nextUpdateTicksTimeout > 0) {
        --m_nextUpdateTicksTimeout;
        return;
    }
    const LogicVector2 myPos = m_owner.GetFiringPositionWorld(TurretIndex);
    // While each slot has a valid target there is no search, so a better candidate does not
    // displace a held one. With MaxTargets at 0 this is true at once and the search never runs.
    if (AllSlotsHoldValidTargets(myPos)) {
        return;
    }

    UpdateValidTargetsList(MaxFiringRange, myPos);
    // Having found nothing, the component skips the ticks of the next half second to save
    // searches. The held ids are looked at before the loop below clears them, so on the tick that
    // loses the last target there is no delay and the next tick searches again.
    if (ValidTargetsSortedByPriority.Count() == 0 && !HasAnyTargetId()) {
        m_nextUpdateTicksTimeout = LogicTime::TicksPerSecond / 2;
    }
    for (int32_t slot = 0; slot < MaxTargets; ++slot) {
        SetTargetID(slot, ChooseTargetForSlot(slot), MaxTargets);
    }
}

bool LogicTargetingComponent::AllSlotsHoldValidTargets(LogicVector2 myPos) const {
    for (int32_t slot = 0; slot < MaxTargets; ++slot) {
        const LogicGameObject* target = GetTarget(slot);
        int32_t priority = 0;
        if (!target || !IsValidTarget(*target, myPos, MaxFiringRange * MaxFiringRange, priority)) {
            return false;
        }
    }
    return true;
}

int32_t LogicTargetingComponent::ChooseTargetForSlot(int32_t slot) const {
    const LogicGameObject* held = GetTarget(slot);
    // A held target stays in its slot if the new list has it. Otherwise the first candidate that
    // no slot holds is taken. If the slots hold 7 and 9 and the list is 9, 4, slot 0 passes over
    // 9, which slot 1 holds, and takes 4; slot 1 then keeps 9.
    if (held && ValidTargetsSortedByPriority.Contains(held->ObjectID)) {
        return held->ObjectID;
    }
    for (const TargetRanking::Entry& candidate : ValidTargetsSortedByPriority.Entries()) {
        if (!IsAlreadyTargeted(candidate.ObjectID)) {
            return candidate.ObjectID;
        }
    }
    return kNoTarget;
}

// Returns null for a slot that does not exist or is empty, so it can be called before any slots
// have been made.
LogicGameObject* LogicTargetingComponent::GetTarget(int32_t targetIndex) const {
    if (targetIndex < 0 || targetIndex >= NumSlots() || TargetIds[targetIndex] == kNoTarget) {
        return nullptr;
    }
    return m_owner.GetLevel()->GetGameObjectById(TargetIds[targetIndex]);
}

bool LogicTargetingComponent::IsAlreadyTargeted(int32_t targetId) const {
    return std::ranges::find(TargetIds, targetId) != TargetIds.end();
}

bool LogicTargetingComponent::HasAnyTargetId() const {
    return std::ranges::any_of(TargetIds, [](int32_t id) { return id != kNoTarget; });
}

void LogicTargetingComponent::ClearAllTargets() {
    // The slots themselves remain, and the owner is not told through OnTargetsChanged.
    std::ranges::fill(TargetIds, kNoTarget);
}

void LogicTargetingComponent::SetTargetID(int32_t targetIndex, int32_t objectId, int32_t max) {
    const bool tooFewSlots = NumSlots() < max;
    if (tooFewSlots) {
        // Growing empties all slots, including those that held a target. It counts as a change
        // even when the new id is kNoTarget, so the owner is notified.
        TargetIds.assign(max, kNoTarget);
    }
    const int32_t previousId = std::exchange(TargetIds.at(targetIndex), objectId);
    if (tooFewSlots || previousId != objectId) {
        m_owner.OnTargetsChanged();
    }
}

bool LogicTargetingComponent::IsValidTarget(const LogicGameObject& target, LogicVector2 myPos, int32_t attackDistSq,
                                            int32_t& distSquaredForPrioritizingFire) const {
    if (!LogicCombatManager::CheckCombatHostility(target, m_owner) || target.PreventTargeting() ||
        !IsValidTarget_NoDistanceCheck(target, TargetStealth)) {
        return false;
    }

    const LogicVector2 toCenter = target.GetPosition() - myPos;
    const int32_t centerDistSq = toCenter.GetLengthSquared();
    const int32_t hullDistSq = LogicVector2::DistanceSquared(myPos, target.GetAttackPosition(myPos));
    // Set only once the target has passed the checks above, and set even if the range or arc then
    // rules it out. Callers may use it only when the result is true.
    distSquaredForPrioritizingFire = hullDistSq;

    // Both limits favour the shooter. With a range of 1000, a hull at 900 is in reach although the
    // centre is at 1300. With a minimum of 300, a hull at 200 is not too close while the centre is
    // at 400.
    const bool tooFar = std::min(hullDistSq, centerDistSq) > attackDistSq;
    const bool tooClose = MinFiringRangeSq > 0 && std::max(hullDistSq, centerDistSq) < MinFiringRangeSq;
    return !tooFar && !tooClose && IsWithinArc(toCenter);
}

bool LogicTargetingComponent::IsValidTarget_NoDistanceCheck(const LogicGameObject& target, bool targetStealth) {
    return targetStealth || !target.IsStealthObject();
}

bool LogicTargetingComponent::IsWithinArc(LogicVector2 toTarget) const {
    const auto* ship = ObjectCast<LogicBattleship>(&m_owner);
    // The arc does not apply to owners other than battleships, nor to a target exactly at the
    // firing position, which has no direction.
    if (ArcAngle <= 0 || !ship || toTarget.NormalizeAnyLength() == 0) {
        return true;
    }
    const int32_t centerFP =
        ship->GetBattleshipData()->TurretAnglesFP.at(TurretIndex) + ship->GetMovementComponent().HeadingAngleFP();
    const int32_t offCenterFP = LogicMath::Abs(LogicMath::DeltaAngleFP(centerFP, toTarget.ToGameAngleFP()));
    // The division drops the fraction, so with an ArcAngle of 60 a target 60.9 off the centre
    // passes and one 61 off does not. The angle is measured to the target's centre, not its hull.
    return offCenterFP / LogicMath::kOneFP <= ArcAngle;
}

void LogicTargetingComponent::UpdateValidTargetsList(int32_t maxDistance, LogicVector2 myPos) {
    ValidTargetsSortedByPriority.Clear();
    const LogicSector* home = m_owner.GetSector();
    // Outside any sector the list stays empty, and Tick then clears the slots.
    if (!home) {
        return;
    }
    // The square has to fit into 32 bits, so a range may be at most 46340.
    const int32_t attackDistSq = maxDistance * maxDistance;
    AddValidTargets(*home, myPos, attackDistSq);

    const LogicHexGridMap& map = m_owner.GetLevel()->HexGrid;
    // A ship's hull can extend beyond the sector that lists it, so the reach starts lower by the
    // greatest half length. With a half length of 500, an edge of 1000 and a range of 3000, the
    // reach is 1500 after the first ring and 3500 after the second, where the search ends.
    int32_t reach = -LogicDataTables::MaxBattleshipHalfLength;
    for (const auto& ring : LogicHexGridMap::AdjacentCellIndicesByRing) {
        for (const LogicVector2 offset : ring) {
            if (const LogicSector* sector = map.GetSector(home->q + offset.x, home->r + offset.y)) {
                AddValidTargets(*sector, myPos, attackDistSq);
            }
        }
        reach += 2 * map.EdgeSize;
        // Tested after a whole ring, so the first ring is searched even if the home sector alone
        // had enough targets. Stopping early can leave a held target in a farther ring off the
        // list, and its slot is then filled anew.
        if (ValidTargetsSortedByPriority.Count() >= MaxTargets || reach > maxDistance) {
            return;
        }
    }
}

void LogicTargetingComponent::AddValidTargets(const LogicSector& mySector, LogicVector2 myPos, int32_t attackDistSq) {
    const auto consider = [&](const LogicGameObject& candidate) {
        int32_t priority = 0;
        if (IsValidTarget(candidate, myPos, attackDistSq, priority)) {
            ValidTargetsSortedByPriority.Add(priority, candidate.ObjectID);
        }
    };
    if (CanTargetBS) {
        for (const LogicBattleship* ship : mySector.SortedBattleships) {
            consider(*ship);
        }
    }
    for (const LogicFighter* fighter : mySector.SortedFighters) {
        // Structures are stored among the fighters but follow the battleship flag, so a weapon
        // that cannot target battleships ignores them.
        if (fighter->GetFighterData().IsStructure() ? CanTargetBS : CanTargetFighters) {
            consider(*fighter);
        }
    }
}

void LogicTargetingComponent::CalculateChecksum(int32_t& h) const {
    h += MaxTargets + MaxFiringRange + MinFiringRangeSq + TurretIndex;
    h += CanTargetBS ? LogicMath::Primes[3] : 0;
    h += CanTargetFighters ? LogicMath::Primes[4] : 0;
    h += TargetStealth ? 1 : 0;
    h += m_nextUpdateTicksTimeout * LogicMath::Primes[2];
    h += (ArcAngle + NumSlots()) * m_owner.ObjectID;
    // The ids are summed, so which slot holds which target makes no difference here; the debug
    // dump lists them by slot.
    for (const int32_t id : TargetIds) {
        h += id * m_owner.ObjectID;
    }
}

void LogicTargetingComponent::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    // Keeps the entries of one owner's weapons and turrets apart: object 12 with offset 3 and
    // turret 0 gives 12_3_0.
    const std::string suffix = fmt::format("{}_{}_{}", m_owner.ObjectID, ChecksumOffset, TurretIndex);
    h.addParam("TARGET_ID_NUM_" + suffix, NumSlots());
    h.addParam("TARGET_MTG_" + suffix, MaxTargets);
    h.addParam("TARGET_CTBS_" + suffix, CanTargetBS);
    h.addParam("TARGET_CTF_" + suffix, CanTargetFighters);
    h.addParam("TARGET_FRN_" + suffix, MaxFiringRange);
    h.addParam("TARGET_FRNMN_" + suffix, MinFiringRangeSq);
    h.addParam("TARGET_TSH_" + suffix, TargetStealth);
    h.addParam("TARGET_TIDX_" + suffix, TurretIndex);
    h.addParam("TARGET_NUTT_" + suffix, m_nextUpdateTicksTimeout);
    h.addParam("TARGET_AAGL_" + suffix, ArcAngle);
    for (size_t slot = 0; slot < TargetIds.size(); ++slot) {
        h.addParam(fmt::format("TARGET_ID_{}_{}", suffix, slot), TargetIds[slot]);
    }
}

flatbuffers::Offset<LogicTargetingComponentSaveData> LogicTargetingComponent::SaveToFB(
    flatbuffers::FlatBufferBuilder& builder) const {
    // FlatBuffers does not allow a vector to be created while a table is being built, so this
    // comes before the record builder. With no slots the field is left out.
    const auto targetIds = TargetIds.empty() ? 0 : builder.CreateVector(TargetIds);
    LogicTargetingComponentSaveDataBuilder record(builder);
    record.add_TargetIds(targetIds);
    record.add_NextUpdateTicks(m_nextUpdateTicksTimeout);
    return record.Finish();
}

void LogicTargetingComponent::LoadFromFB(const LogicTargetingComponentSaveData& sd) {
    TargetIds = LoadVector(sd.TargetIds());
    m_nextUpdateTicksTimeout = sd.NextUpdateTicks();
}
