#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Logic/level/SortedObjectList.h"
#include "Logic/level/map/LogicSectorCapture.h"
#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

class ChecksumDebugger;
class LogicBattleship;
class LogicEffectArea;
class LogicFighter;
class LogicHexGridMap;
class LogicLevel;
class LogicNavPoint;
class LogicRandom;
class LogicSectorListener;

/// One hexagonal cell of the map. Its lists give the simulation its visiting order and keep searches local. It also
/// pushes overlapping fighters apart, and may be captured.
class LogicSector {
public:
    /// Two fighters that overlapped when the sector last looked.
    struct Penetration {
        int32_t fighterAId = -1;
        int32_t fighterBId = -1;
    };

    LogicSectorListener* Listener = nullptr;
    int32_t q;
    int32_t r;
    /// Carried for the server; only the save record and the checksum read it.
    int32_t SectorDataIndex = -1;
    std::optional<LogicSectorCapture> Capture;
    SortedObjectList<LogicBattleship> SortedBattleships;
    SortedObjectList<LogicFighter> SortedFighters;
    SortedObjectList<LogicNavPoint> SortedNavPoints;
    SortedObjectList<LogicEffectArea> SortedEffectAreas;

    LogicSector(int32_t sectorQ, int32_t sectorR);
    // Objects point at their sector, so a copy would always be a mistake.
    LogicSector(const LogicSector&) = delete;
    LogicSector(LogicSector&&) = default;

    static int32_t HexDistance(const LogicSector& a, const LogicSector& b) { return a.DistanceFrom(b); }
    int32_t DistanceFrom(const LogicSector& other) const { return DistanceFrom(other.q, other.r); }
    int32_t DistanceFrom(int32_t otherQ, int32_t otherR) const;

    LogicVector2 GetCenterPosition(const LogicHexGridMap& map) const;
    LogicVector2 GetRandomPositionInSector(LogicVector2 centerPos, const LogicHexGridMap& map, LogicRandom& rng,
                                           int32_t maxPaddingFromBorder) const;

    void AddNavPoint(LogicNavPoint& navPoint);
    void AddEffectArea(LogicEffectArea& area);
    void AddBattleship(LogicBattleship& ship);
    void AddFighter(LogicFighter& fighter);
    void RemoveNavPoint(const LogicNavPoint& navPoint);
    void RemoveEffectArea(const LogicEffectArea& area);
    void RemoveBattleship(const LogicBattleship& ship);
    void RemoveFighter(const LogicFighter& fighter);

    /// Calls `action(LogicSector&)` on this cell, then on those of its six neighbours that exist.
    /// Defined with the map, in LogicHexGridMap.h.
    template <class Action>
    void IterateThroughSectorAndNeighbors(const LogicHexGridMap& map, Action&& action);

    void Tick(LogicLevel& lvl);
    void CalculatePenetrations();
    void ApplyPenetrationForces(LogicLevel& lvl);
    /// Puts a relic on one of the nav points that has none and is not claimed, if there is one.
    void SpawnRelic(LogicRandom& rng);

    void CalculateChecksum(int32_t& checksum) const;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const;
    flatbuffers::Offset<LogicSectorSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicSectorSaveData& record);

private:
    int32_t ChecksumNumber() const { return r * 50 + q * 10 + 1; }

    int32_t m_nextPenetrationResolveTicks;
    std::vector<Penetration> m_lstPenetrations;
};
