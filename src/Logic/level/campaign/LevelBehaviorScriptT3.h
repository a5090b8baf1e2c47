/*
 * Declares a script that the player cannot influence: it never holds the level and ignores placed
 * modules, so only the timers of StagedCampaignScript move it on.
 */
#pragma once

#include "Logic/level/campaign/StagedCampaignScript.h"

/// The third tutorial: two hints, shown while the player plays freely.
class LevelBehaviorScriptT3 final : public StagedCampaignScript {
public:
    static constexpr uint8_t kScriptType = 3;

    LevelBehaviorScriptT3();

    // Also names the script in checksum dumps, where its stage appears as LBST3_stage.
    uint8_t GetScriptType() const override { return kScriptType; }
    bool ShouldBePaused(const LogicLevel& /*lvl*/) const override { return false; }
    void OnModulePlaced(int32_t /*moduleId*/, LogicLevel& /*lvl*/) override {}
    std::string GetCameraIntroAnimation() const override { return "camera_T3_intro"; }
    int32_t GetCameraIntroEndTick() const override { return 253; }
    void LoadFromBinary(BinaryReader& reader) override;
    void SaveToBinary(BinaryWriter& writer) const override;

private:
    void OnStageEntered(LogicLevel& lvl) override;
};
