#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class BinaryReader;
class BinaryWriter;
class LogicBattleship;
class LogicLevel;

/// A player's action on a running level. The client checks it and sends it, the server schedules it on a future tick,
/// and on that tick every peer checks it again and executes it.
class LogicCommand {
public:
    static constexpr int32_t kAsSoonAsPossible = -1;

    int32_t Replay_TickExecutedOn = 0;
    /// The tick the sender asks for, so that its ship will have the hydrogen by then.
    int32_t FutureTickToScheduleOn = kAsSoonAsPossible;
    bool SkipLevelValidationOnClient = false;
    /// Why the check failed, as a text key and its parameter. Empty when the player need not be told.
    std::string ErrorTID;
    std::string ErrorStringParam1;

    virtual ~LogicCommand() = default;

    int64_t PlayerId() const { return m_playerId; }
    void SetPlayerId(int64_t playerId) { m_playerId = playerId; }

    /// Changes nothing in the level. The command may keep what it looked up, for its execution.
    virtual bool IsValidCommandForLevel(LogicLevel& /*level*/, int64_t /*playerId*/) { return true; }
    /// Must directly follow a check that passed.
    virtual void ExecuteForLevel(LogicLevel& /*level*/) {}
    virtual int32_t GetCommandType() const { return 0; }
    virtual void Package(BinaryWriter& writer) const;
    virtual void Unpackage(BinaryReader& reader);

    std::string DumpCommandInfo() const;

protected:
    virtual std::string_view TypeName() const { return "LogicCommand"; }

    /// Notes the reason and returns false.
    bool Refuse(std::string_view errorTID);
    /// Refuses a command that the ship cannot pay for. A client passes one that waits for a future tick.
    bool CheckHydrogen(const LogicBattleship& ship, int32_t cost);

private:
    int64_t m_playerId = 0;
};
