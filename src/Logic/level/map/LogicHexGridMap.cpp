/*
 * Builds the hexagonal cells of a level, by generation or from a save record, and finds cells by
 * coordinate or by position. Both ways of building fill Sectors first and then call
 * CreateSectorLookupArray, which stores pointers into that vector. Adding or removing sectors
 * later would leave those pointers stale until it is called again. Positions become axial
 * coordinates in fixed point, are rounded to a cell and end in GetSector.
 */
#include "Logic/level/map/LogicHexGridMap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// The last entry repeats (1, -2), and (-1, 2) is missing. The server walks the same table, so it must stay that way.
constexpr std::array<LogicVector2, 12> kSecondRing{
    {{0, 2}, {1, 1}, {2, 0}, {2, -1}, {2, -2}, {1, -2}, {0, -2}, {-1, -1}, {-2, 0}, {-2, 1}, {-2, 2}, {1, -2}}};

// clang-format off
constexpr std::array<LogicVector2, 18> kThirdRing{
    {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {3, -1}, {3, -2}, {3, -3}, {2, -3}, {1, -3},
     {0, -3}, {-1, -2}, {-2, -1}, {-3, 0}, {-3, 1}, {-3, 2}, {-3, 3}, {-2, 3}, {-1, 3}}};
// clang-format on

constexpr int32_t kOneFP = LogicMath::kOneFP;
// Thousandths, cut off rather than rounded: two thirds is 666 and a third of the root of three is
// 577.
constexpr int32_t kOneThirdFP = 333;
constexpr int32_t kTwoThirdsFP = 666;
constexpr int32_t kThirdOfRootOfThreeFP = 577;

/// Objects remember their sector in two signed bytes.
bool FitsInByte(int32_t coordinate) {
    // The cast wraps, so only -128 to 127 come back unchanged: 128 turns into -128 and fails.
    return coordinate == static_cast<int8_t>(coordinate);
}

} // namespace

const std::array<std::span<const LogicVector2>, 3> LogicHexGridMap::AdjacentCellIndicesByRing{AdjacentCellIndices,
                                                                                              kSecondRing, kThirdRing};

void LogicHexGridMap::GenerateSectors(int32_t edgeSize, int32_t radius, int32_t sizeX, int32_t sizeY,
                                      const std::set<int32_t>* allowedSectors) {
    EdgeSize = edgeSize;
    Sectors.clear();
    // The minus applies before the division, which truncates towards zero: a sizeY of 5 gives rows
    // -2 to 3.
    const int32_t firstR = -sizeY / 2;
    const int32_t firstQ = -sizeX / 2;
    for (int32_t r = firstR; r <= firstR + sizeY; ++r) {
        for (int32_t q = firstQ; q <= firstQ + sizeX; ++q) {
            LogicSector sector(q, r);
            // A null set allows every cell. Cell (-1, 2) is looked up as 2 * 256 - 1 = 511.
            const bool allowed = !allowedSectors || allowedSectors->contains(GetSectorHashKey(q, r));
            if (allowed && sector.DistanceFrom(0, 0) <= radius) {
                Sectors.push_back(std::move(sector));
            }
        }
    }
    CreateSectorLookupArray();
}

void LogicHexGridMap::CreateSectorLookupArray() {
    SectorLookupArray.clear();
    // Both ends start at 0, so the array spans key 0 and has one null slot even without sectors. A
    // full map of radius 2 uses keys -2048 to 2048, which makes 4097 slots for 19 cells.
    m_firstLookupKey = 0;
    int32_t lastLookupKey = 0;
    for (const LogicSector& sector : Sectors) {
        if (!FitsInByte(sector.q) || !FitsInByte(sector.r)) {
            throw std::out_of_range(fmt::format("Sector ({}, {}) lies too far from the origin", sector.q, sector.r));
        }
        m_firstLookupKey = std::min(m_firstLookupKey, LookupKey(sector.q, sector.r));
        lastLookupKey = std::max(lastLookupKey, LookupKey(sector.q, sector.r));
    }

    SectorLookupArray.resize(static_cast<size_t>(lastLookupKey - m_firstLookupKey + 1));
    for (LogicSector& sector : Sectors) {
        SectorLookupArray[static_cast<size_t>(LookupKey(sector.q, sector.r) - m_firstLookupKey)] = &sector;
    }
}

// For an edge of 1000, position (1500, 866) gives qFP 999 and rFP 0, which round to 1000 and 0:
// cell (1, 0).
LogicSector* LogicHexGridMap::GetSectorAtPosition(LogicVector2 position) const {
    const int32_t qFP = LogicMath::Div(position.x * kTwoThirdsFP, EdgeSize);
    const int32_t rFP = LogicMath::Div(position.y * kThirdOfRootOfThreeFP - position.x * kOneThirdFP, EdgeSize);
    const int32_t sFP = -(qFP + rFP);

    int32_t roundedQ = LogicMath::Round(qFP, kOneFP);
    int32_t roundedR = LogicMath::Round(rFP, kOneFP);
    const int32_t roundedS = LogicMath::Round(sFP, kOneFP);

    // The three cube coordinates must add up to zero, so the one that rounding moved most follows from the others.
    const int32_t errorQ = LogicMath::Abs(roundedQ - qFP);
    const int32_t errorR = LogicMath::Abs(roundedR - rFP);
    const int32_t errorS = LogicMath::Abs(roundedS - sFP);
    if (errorQ > errorR && errorQ > errorS) {
        roundedQ = -roundedR - roundedS;
    } else if (errorR > errorS) {
        roundedR = -roundedQ - roundedS;
    }
    return GetSector(roundedQ / kOneFP, roundedR / kOneFP);
}

LogicSector* LogicHexGridMap::GetClosestCell(LogicVector2 testPosition) {
    const auto closest = std::ranges::min_element(Sectors, {}, [&](const LogicSector& sector) {
        return LogicVector2::DistanceSquared(sector.GetCenterPosition(*this), testPosition);
    });
    // Of equally near cells the first in sector order wins. Null comes back only from a map
    // without sectors.
    return closest != Sectors.end() ? &*closest : nullptr;
}

flatbuffers::Offset<LogicHexGridMapSaveData> LogicHexGridMap::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    const auto cells = SaveAll(fbb, Sectors);
    return CreateLogicHexGridMapSaveData(fbb, EdgeSize, cells);
}

void LogicHexGridMap::LoadFromFB(const LogicHexGridMapSaveData& record) {
    EdgeSize = record.EdgeSize();
    Sectors.clear();
    for (const LogicSectorSaveData& cell : Items(record.Cells())) {
        // The zeros are placeholders that the record overwrites at once. The lookup array has to
        // wait until the last cell is in, since growing the vector moves the sectors.
        Sectors.emplace_back(0, 0).LoadFromFB(cell);
    }
    CreateSectorLookupArray();
}
