#pragma once

#include <cstdint>
#include <vector>

#include "Logic/math/LogicVector2.h"

class LogicLevel;
class LogicLevelData;
class LogicRandom;
class LogicSector;

/// Places what a level row puts on the map, in a level that has no map yet.
class MapLayout {
public:
    /// Where one battleship begins, and returns to after a respawn.
    struct Seat {
        LogicVector2 Position;
        int8_t TeamID = -1;
        /// -1 on a map without nav points.
        int32_t NavPointID = -1;
    };

    /// Generates the sectors and finds the seats.
    MapLayout(LogicLevel& level, const LogicLevelData& row);

    /// Team 0's seats come first.
    const std::vector<Seat>& Seats() const { return m_seats; }

    void AddCenterEffect();
    void AddModes(int32_t baseUpgradeLevel);
    void AddSpawners();
    /// Makes each seat a nav point, so that its ship can go back there.
    void AddSeatNavPoints();
    /// Comes last, because it keeps clear of the bases and of other nav points.
    void AddNavPoints(LogicRandom& rng);

private:
    LogicSector& SectorAt(LogicVector2 coordinates) const;
    LogicVector2 CenterOf(LogicVector2 coordinates) const;
    LogicVector2 SeatPosition(int32_t seat) const;

    void AddCapture();
    void AddBases(int32_t upgradeLevel);
    void AddNavPointRing(const LogicSector& sector, int32_t count, const std::vector<int32_t>& distances,
                         LogicRandom& rng);
    int32_t AddNavPoint(LogicVector2 position);
    bool IsClear(LogicVector2 position) const;

    LogicLevel& m_level;
    const LogicLevelData& m_row;
    std::vector<Seat> m_seats;
    std::vector<LogicVector2> m_occupied;
};
