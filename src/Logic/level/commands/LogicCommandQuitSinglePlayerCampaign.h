/*
 * Declares the command of type 5 that gives up a campaign level; it adds no data of its own to
 * LogicCommand.
 */
#pragma once

#include "Logic/level/commands/LogicCommand.h"

/// Gives up a campaign level.
class LogicCommandQuitSinglePlayerCampaign : public LogicCommand {
public:
    static constexpr int32_t kType = 5;

    bool IsValidCommandForLevel(LogicLevel& level, int64_t playerId) override;
    void ExecuteForLevel(LogicLevel& level) override;
    int32_t GetCommandType() const override { return kType; }

private:
    std::string_view TypeName() const override { return "LogicCommandQuitSinglePlayerCampaign"; }
};
