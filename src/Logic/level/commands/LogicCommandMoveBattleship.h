#pragma once

#include "Logic/level/commands/LogicCommand.h"

class LogicBattleship;
class LogicNavPoint;

/// Sends the player's battleship to a nav point, for hydrogen in proportion to the distance.
class LogicCommandMoveBattleship : public LogicCommand {
public:
    static constexpr int32_t kType = 3;

    int32_t WaypointObjectID = 0;

    LogicCommandMoveBattleship() = default;
    explicit LogicCommandMoveBattleship(int32_t waypointObjectID) : WaypointObjectID(waypointObjectID) {}

    /// A nav point this near the ship is no destination: the move there is refused without a word. One too far away
    /// to measure is refused too, but is not near.
    static bool IsTooNearToMoveTo(const LogicBattleship& ship, const LogicNavPoint& navPoint);

    /// The cost found by the last check that passed; 0 before that.
    int32_t CachedHydroCost() const { return m_cachedHydroCost; }

    bool IsValidCommandForLevel(LogicLevel& level, int64_t playerId) override;
    void ExecuteForLevel(LogicLevel& level) override;
    int32_t GetCommandType() const override { return kType; }
    void Package(BinaryWriter& writer) const override;
    void Unpackage(BinaryReader& reader) override;

private:
    std::string_view TypeName() const override { return "LogicCommandMoveBattleship"; }

    LogicBattleship* m_cachedPlayerShip = nullptr;
    LogicNavPoint* m_cachedNavPoint = nullptr;
    int32_t m_cachedHydroCost = 0;
};
