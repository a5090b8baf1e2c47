/*
 * Runs a level's scheduled commands when their tick comes. Each due command is checked anew
 * against the level as it is now, then executed, reported to the listener and, if a recording
 * runs, added to the replay. Finished entries are only marked during the pass and removed at its
 * end, so indexes stay valid.
 */
#include "Logic/level/commands/LogicCommandManager.h"

#include <utility>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicLevelListener.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommand.h"
#include "Logic/level/commands/LogicReplay.h"

namespace {

constexpr int32_t kDone = -1;

} // namespace

void LogicCommandManager::ScheduleCommand(std::shared_ptr<LogicCommand> cmd, int32_t tickToExecute) {
    m_lstScheduledCommands.push_back({std::move(cmd), tickToExecute});
}

void LogicCommandManager::ProcessScheduledCommands() {
    // By index and on a copy, because a command or the listener may schedule another one meanwhile.
    for (size_t i = 0; i < m_lstScheduledCommands.size(); ++i) {
        // A command scheduled for the current tick during this pass still runs in it, since the
        // size is read anew each round.
        if (m_lstScheduledCommands[i].tick > m_level.CurrentTick) {
            continue;
        }
        const PendingCommand due = m_lstScheduledCommands[i];
        if (due.tick == m_level.CurrentTick) {
            ExecuteCommand(due.cmd, due.tick);
        } else {
            // An entry for tick 90 that is met on tick 100 is logged and dropped, not executed
            // late.
            LogicCallbacks::Instance->LogError("Missed command " + due.cmd->DumpCommandInfo());
        }
        // Written through the index, because `due` is only a copy.
        m_lstScheduledCommands[i].tick = kDone;
    }
    std::erase_if(m_lstScheduledCommands, [](const PendingCommand& pending) { return pending.tick == kDone; });
}

bool LogicCommandManager::ExecuteCommand(const std::shared_ptr<LogicCommand>& cmd, int32_t currentTick) {
    if (!cmd->IsValidCommandForLevel(m_level, cmd->PlayerId())) {
        if (CommandFailedCallback) {
            CommandFailedCallback(*cmd);
        } else {
            m_level.Listener->PostProcessCommand(*cmd, false);
        }
        return false;
    }

    // Taken first: a recording that starts during the command already has its effect in the snapshot.
    const std::shared_ptr<LogicReplay> replay = m_level.RecordedReplay;
    cmd->ExecuteForLevel(m_level);
    m_level.Listener->PostProcessCommand(*cmd, true);
    if (replay) {
        // Stamps the shared command object itself, so other holders of it see the tick too.
        cmd->Replay_TickExecutedOn = currentTick;
        replay->Commands.push_back(cmd);
    }
    return true;
}
