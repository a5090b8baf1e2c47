#pragma once

#include "Logic/level/commands/LogicCommand.h"
#include "Logic/math/LogicVector2.h"

class LogicBattleship;
class LogicModule;

/// Activates one of the modules of the player's battleship, or its ability, at a position.
class LogicCommandActivateModule : public LogicCommand {
public:
    static constexpr int32_t kType = 4;

    int32_t SlotIndex = 0;
    LogicVector2 TargetPos;

    LogicCommandActivateModule() = default;
    LogicCommandActivateModule(int32_t slotIndex, LogicVector2 targetPos)
        : SlotIndex(slotIndex), TargetPos(targetPos) {}

    /// How far past the next checkpoint a command may be scheduled.
    static int32_t MaxTicksInFuture();
    /// The tick to ask for so that the ship can pay by then. `kAsSoonAsPossible` when it can pay now, or not for a
    /// long time. Serves move commands too.
    static int32_t Client_CalculateFutureTickForCommandToSucceed(const LogicBattleship& ship, int32_t hydroCost);

    /// The module in the slot, if the last check got that far. It lives as long as its ship.
    const LogicModule* CachedModule() const { return m_cachedModule; }

    bool IsValidCommandForLevel(LogicLevel& level, int64_t playerId) override;
    void ExecuteForLevel(LogicLevel& level) override;
    int32_t GetCommandType() const override { return kType; }
    void Package(BinaryWriter& writer) const override;
    void Unpackage(BinaryReader& reader) override;

private:
    std::string_view TypeName() const override { return "LogicCommandActivateModule"; }

    LogicBattleship* m_cachedPlayerShip = nullptr;
    LogicModule* m_cachedModule = nullptr;
};
