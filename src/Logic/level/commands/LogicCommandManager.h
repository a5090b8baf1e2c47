#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class LogicCommand;
class LogicLevel;

/// Keeps a level's commands until their tick. Those due on the same tick run in the order they were scheduled.
class LogicCommandManager {
public:
    using ScheduledCommandFailedCallback = std::function<void(LogicCommand&)>;

    struct PendingCommand {
        std::shared_ptr<LogicCommand> cmd;
        int32_t tick = 0;
    };

    /// When set, it is told of refused commands in place of the level's listener.
    ScheduledCommandFailedCallback CommandFailedCallback;

    explicit LogicCommandManager(LogicLevel& level) : m_level(level) {}

    void ScheduleCommand(std::shared_ptr<LogicCommand> cmd, int32_t tickToExecute);
    void ProcessScheduledCommands();
    /// Checks the command, executes it, and adds it to the replay being recorded.
    bool ExecuteCommand(const std::shared_ptr<LogicCommand>& cmd, int32_t currentTick);

    bool HasPendingCommands() const { return !m_lstScheduledCommands.empty(); }
    const std::vector<PendingCommand>& PendingCommands() const { return m_lstScheduledCommands; }

private:
    std::vector<PendingCommand> m_lstScheduledCommands;
    LogicLevel& m_level;
};
