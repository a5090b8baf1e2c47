#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "Logic/level/map/LogicSector.h"
#include "Logic/math/LogicVector2.h"
#include "Logic/save/SaveRecordsFwd.h"

/// The space of a level: flat-topped hexagons in axial coordinates (q, r). It never changes shape once it is made.
class LogicHexGridMap {
public:
    /// The offsets (dq, dr) of the six neighbours of a cell.
    static constexpr std::array<LogicVector2, 6> AdjacentCellIndices{
        {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}};
    /// The offsets of the cells at distance 1, 2 and 3, in the order in which searches walk them.
    static const std::array<std::span<const LogicVector2>, 3> AdjacentCellIndicesByRing;

    int32_t EdgeSize = 0;
    /// By r, then by q. This is the sector order of the whole simulation.
    std::vector<LogicSector> Sectors;

    LogicHexGridMap() = default;
    LogicHexGridMap(const LogicHexGridMap&) = delete;
    LogicHexGridMap& operator=(const LogicHexGridMap&) = delete;

    /// Makes (sizeX + 1) by (sizeY + 1) cells around the origin, less those beyond the radius or not allowed.
    void GenerateSectors(int32_t edgeSize, int32_t radius, int32_t sizeX, int32_t sizeY,
                         const std::set<int32_t>* allowedSectors);
    /// The key of a cell in a set of allowed sectors.
    static constexpr int32_t GetSectorHashKey(int32_t q, int32_t r) { return r * 256 + q; }
    void CreateSectorLookupArray();

    LogicSector* GetSector(int32_t q, int32_t r) const {
        const auto index = static_cast<uint32_t>(LookupKey(q, r) - m_firstLookupKey);
        return index < SectorLookupArray.size() ? SectorLookupArray[index] : nullptr;
    }
    /// Null off the map.
    LogicSector* GetSectorAtPosition(LogicVector2 position) const;
    LogicSector* GetClosestCell(LogicVector2 testPosition);

    flatbuffers::Offset<LogicHexGridMapSaveData> SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const;
    void LoadFromFB(const LogicHexGridMapSaveData& record);

private:
    static constexpr int32_t LookupKey(int32_t q, int32_t r) { return q + r * 1024; }

    /// Every cell at its lookup key, counted from the smallest key in use.
    std::vector<LogicSector*> SectorLookupArray;
    int32_t m_firstLookupKey = 0;
};

template <class Action>
void LogicSector::IterateThroughSectorAndNeighbors(const LogicHexGridMap& map, Action&& action) {
    action(*this);
    for (const LogicVector2& offset : LogicHexGridMap::AdjacentCellIndices) {
        if (LogicSector* neighbor = map.GetSector(q + offset.x, r + offset.y)) {
            action(*neighbor);
        }
    }
}
