/*
 * Drives a script through its stages: OnTick counts the timer down, and EnterStage asks
 * CanEnterStage, sets the new stage and timer and then calls OnStageEntered. Derived scripts
 * supply those hooks and one timeout for each stage.
 */
#include "Logic/level/campaign/StagedCampaignScript.h"

#include <utility>

#include <fmt/format.h>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/save/SaveRecordError.h"

StagedCampaignScript::StagedCampaignScript(std::vector<int32_t> stageTimeoutTicks)
    : StageTimeoutTicks(std::move(stageTimeoutTicks)) {}

int32_t StagedCampaignScript::Seconds(int32_t seconds) {
    return seconds * LogicTime::TicksPerSecond;
}

void StagedCampaignScript::OnTick(LogicLevel& lvl) {
    if (m_stage == kNotStarted) {
        EnterStage(0, lvl);
    }
    // A refused stage leaves the timer at zero or less, so this branch is taken again on the next
    // tick and OnStageTick does not run meanwhile.
    if (--m_currentStageTimer <= 0) {
        EnterStage(m_stage + 1, lvl);
    } else {
        OnStageTick(lvl);
    }
}

void StagedCampaignScript::EnterStage(int32_t stage, LogicLevel& lvl) {
    if (!CanEnterStage(stage, lvl)) {
        return;
    }
    // Throws past the last stage, before m_stage has changed. Both fields are set before the hook,
    // which may therefore read or replace them.
    m_currentStageTimer = StageTimeoutTicks.at(stage);
    m_stage = stage;
    OnStageEntered(lvl);
}

bool StagedCampaignScript::IsLastStage() const {
    return m_stage == std::ssize(StageTimeoutTicks) - 1;
}

void StagedCampaignScript::CheckStage() const {
    // kNotStarted is accepted, since a script may be saved before its first tick.
    if (m_stage < kNotStarted || m_stage >= std::ssize(StageTimeoutTicks)) {
        throw SaveRecordError("Save record has a campaign script in an unknown stage");
    }
}

void StagedCampaignScript::CalculateChecksum(int32_t& checksum) const {
    checksum += m_stage * LogicMath::Primes[1];
}

void StagedCampaignScript::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    h.addParam(fmt::format("LBST{}_stage", GetScriptType()), m_stage);
}
