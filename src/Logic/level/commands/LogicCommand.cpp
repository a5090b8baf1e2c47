/*
 * Holds what the commands share: the head of their packaged body, their log text and the helpers
 * with which a check turns a command down.
 */
#include "Logic/level/commands/LogicCommand.h"

#include <fmt/format.h>

#include "Logic/LogicConfig.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/objects/LogicBattleship.h"

void LogicCommand::Package(BinaryWriter& writer) const {
    writer(Replay_TickExecutedOn, m_playerId, FutureTickToScheduleOn);
}

void LogicCommand::Unpackage(BinaryReader& reader) {
    reader(Replay_TickExecutedOn, m_playerId, FutureTickToScheduleOn);
}

std::string LogicCommand::DumpCommandInfo() const {
    return fmt::format("Logic.{}, subtick/tick={}", TypeName(), Replay_TickExecutedOn);
}

bool LogicCommand::Refuse(std::string_view errorTID) {
    ErrorTID = errorTID;
    return false;
}

bool LogicCommand::CheckHydrogen(const LogicBattleship& ship, int32_t cost) {
    // The tests short-circuit, so `Refuse` runs only when neither passes, and `ErrorTID` stays
    // untouched otherwise. The server looks at the hydrogen whatever tick was asked for.
    const bool leftToServer = FutureTickToScheduleOn != kAsSoonAsPossible && !LogicConfig::IsServer;
    return leftToServer || ship.HasEnoughHydrogen(cost) || Refuse("TID_INSUFFICIENT_HYDRO");
}
