#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"

/// A script that goes through numbered stages, each of which lasts until its timer runs out or the script moves on.
class StagedCampaignScript : public LevelBehaviorCampaignScript {
public:
    void OnTick(LogicLevel& lvl) final;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h) const final;
    void CalculateChecksum(int32_t& checksum) const final;
    int32_t GetCurrentStage() const final { return m_stage; }

protected:
    /// A timeout that does not run out in a match.
    static constexpr int32_t kNever = std::numeric_limits<int32_t>::max();
    static constexpr int32_t kNotStarted = -1;

    /// Takes the timeout of each stage.
    explicit StagedCampaignScript(std::vector<int32_t> stageTimeoutTicks);

    static int32_t Seconds(int32_t seconds);

    /// A stage that is refused is tried again on every tick.
    virtual bool CanEnterStage(int32_t /*stage*/, const LogicLevel& /*lvl*/) const { return true; }
    virtual void OnStageEntered(LogicLevel& lvl) = 0;
    /// Runs on every tick on which the timer does not run out.
    virtual void OnStageTick(LogicLevel& /*lvl*/) {}

    void EnterStage(int32_t stage, LogicLevel& lvl);
    bool IsLastStage() const;
    /// Throws when a loaded stage is not one of this script's.
    void CheckStage() const;

    int32_t m_stage = kNotStarted;
    int32_t m_currentStageTimer = 0;

private:
    std::vector<int32_t> StageTimeoutTicks;
};
