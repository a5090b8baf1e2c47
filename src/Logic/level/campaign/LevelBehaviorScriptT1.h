#pragma once

#include "Logic/level/campaign/GuidedCampaignScript.h"

/// The first tutorial: an enemy arrives with a swarm, and the player learns to answer with three modules.
class LevelBehaviorScriptT1 final : public GuidedCampaignScript {
public:
    static constexpr uint8_t kScriptType = 1;

    LevelBehaviorScriptT1();

    uint8_t GetScriptType() const override { return kScriptType; }
    std::string GetCameraIntroAnimation() const override { return "camera_T1_intro"; }
    int32_t GetCameraIntroEndTick() const override { return 249; }
    void LoadFromBinary(BinaryReader& reader) override;
    void SaveToBinary(BinaryWriter& writer) const override;

private:
    bool CanEnterStage(int32_t stage, const LogicLevel& lvl) const override;
    void PlayScene(LogicLevel& lvl) override;
    bool CountPlacement(int32_t moduleId) override;

    int32_t m_bombersDeployed = 0;
    int32_t numTinyFightersPlaced = 0;
};
