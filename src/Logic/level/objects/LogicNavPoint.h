/*
 * A level object without a team that its sector keeps track of.
 */
#pragma once

#include "Logic/level/objects/LogicGameObject.h"

/// A fixed waypoint. Battleships move only from one nav point to another.
class LogicNavPoint : public LogicGameObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::NavPoint;

    bool HasRelic = false;

    explicit LogicNavPoint(const LogicData* data = nullptr) : LogicGameObject(kKind, data, kNoTeam) {}

    void OnAddedToSector(LogicSector& sectorAddedTo) override;
    void OnRemovedFromSector(LogicSector& sectorRemovedFrom) override;

    // Hides the base's method, which is not virtual: a call through a LogicGameObject pointer
    // writes the base record alone.
    flatbuffers::Offset<LogicNavPointSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicNavPointSaveData& record);
};
