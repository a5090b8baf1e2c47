#pragma once

#include <cstdint>
#include <vector>

class LevelBehaviorCollapse;
class LogicBattleship;
class LogicLevelData;
class LogicNavPoint;
class LogicRandom;
class LogicSector;

/// Chooses where an idle bot goes: away from the closing circle, to a sector that is still to be captured, or to the
/// nearest relic. In other game modes bots stay where they are.
class LogicAIMovement {
public:
    static constexpr int32_t numSecondsToLookAheadForContraction = 20;

    struct WeightedDestination {
        const LogicNavPoint* Destination = nullptr;
        int32_t Weight = 0;
    };

    explicit LogicAIMovement(LogicBattleship& fleet) : m_fleet(fleet) {}

    void UpdateMovement(LogicRandom& rng);

    /// The radius that the collapse circle is expected to have at a tick of the match.
    static int32_t GetKillRadiusAtTick(int32_t tick, const LogicLevelData& cb);

    /// Counts every other battleship, whatever its side.
    int32_t GetNumEnemyShipsInOrHeadingToSector(const LogicSector& sector) const;

    /// Grows with the room left between the nav point and the circle when the ship would get there.
    int32_t CalculateWeightForDestination(const LogicNavPoint& asteroid, const LevelBehaviorCollapse& bsStats) const;

private:
    void EscapeCollapse(const LevelBehaviorCollapse& collapse, LogicRandom& rng);
    std::vector<WeightedDestination> WeighEscapes(const LevelBehaviorCollapse& collapse) const;
    void CaptureSectors();
    void CollectRelics();
    bool NeedsCapturing(const LogicSector& sector) const;
    bool IsLeftToFriend(const LogicSector& sector) const;

    /// Replaces the nearest so far when the nav point is nearer still and the ship may move there.
    void ConsiderDestination(const LogicNavPoint& navPoint, const LogicNavPoint*& nearest) const;
    void PayAndMoveTo(const LogicNavPoint& navPoint);

    /// Returns what the move costs.
    int32_t StartMoveTo(const LogicNavPoint& navPoint);

    LogicBattleship& m_fleet;
};
